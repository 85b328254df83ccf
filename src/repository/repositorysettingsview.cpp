/*
 * Backs the settings page where the operator picks single terminal (SQLite), main terminal
 * (PostgreSQL) or REST client storage. The constructor loads the stored settings into the form,
 * then updateVisibility shows only the group of the checked type, and each radio button calls it
 * again when released. Save writes the form to AppSettings and closes the page. Test Connection
 * opens a separate named connection with the form's values and resets the shared one afterwards.
 * Create Schema saves first, closes the default connection, makes a missing PostgreSQL database,
 * then prepares the schema through a back end of the chosen type and installs it as current.
 */
#include "repository/repositorysettingsview.h"
#include "ui_repositorysettingsview.h"

#include "component/dlgquestion.h"
#include "component/vxtouchkeyboard.h"
#include "core/connection.h"
#include "logging/log.h"
#include "main/appsettings.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"
#include "repository/rpmainpgsql.h"
#include "repository/rpsinglesqlite.h"

#include <QLabel>
#include <QNetworkInterface>

#include <memory>

namespace {
// Used both when no name was ever stored and when the field is left empty, so both mean the same
// database.
const QString DefaultDatabase = QStringLiteral("voxentadb");
} // namespace

RepositorySettingsView::RepositorySettingsView(QWidget *parent)
    : VxContentPage(parent)
    , ui(new Ui::RepositorySettingsView)
{
    ui->setupUi(this);
    // Why start-up could not use the configured database, for the operator to put right.
    if (!repositoryProblem().isEmpty()) {
        // The label only reflects the problem known when the page is built, and goes at index 1 of
        // the page's vertical layout.
        auto *problem = new QLabel(repositoryProblem(), this);
        problem->setObjectName(QStringLiteral("lbRepositoryProblem"));
        problem->setWordWrap(true);
        problem->setStyleSheet(QStringLiteral("color: #ff4200;"));
        ui->verticalLayout->insertWidget(1, problem);
    }
    connect(ui->btLoadSampleCatalogue, &QPushButton::clicked, this, &RepositorySettingsView::loadSampleCatalogue);
    loadSettings();
    // Must follow loadSettings, since the groups shown depend on the radio button it checks.
    updateVisibility();
    // The keyboard attached here is detached in the destructor by passing null.
    VxTouchKeyboard::attachToHost(ui->keyboardHost, false);
}

RepositorySettingsView::~RepositorySettingsView()
{
    VxTouchKeyboard::attachToHost(nullptr, false);
    delete ui;
}

int RepositorySettingsView::selectedType() const
{
    // Anything other than rbSingle or rbMain, even no button checked, counts as the REST client
    // (11).
    if (ui->rbSingle->isChecked())
        return RepositorySingleSQLite;
    if (ui->rbMain->isChecked())
        return RepositoryMainPGSql;
    return RepositoryRestClient;
}

bool RepositorySettingsView::isVirtualAdapter(const QString &humanReadableName)
{
    // A case-insensitive substring match on the display name, so "VMware Network Adapter" is
    // dropped while "Ethernet" is kept.
    for (const char *word : {"virtualbox", "vmware", "host-only"}) {
        if (humanReadableName.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QStringList RepositorySettingsView::currentAddresses()
{
    QStringList addresses;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &adapter : interfaces) {
        // Adapters that are down or belong to a virtual machine are skipped, whatever addresses
        // they carry.
        if (!(adapter.flags() & QNetworkInterface::IsUp) || isVirtualAdapter(adapter.humanReadableName()))
            continue;
        const QList<QNetworkAddressEntry> entries = adapter.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            const QHostAddress ip = entry.ip();
            if (!ip.isLoopback() && ip.protocol() == QAbstractSocket::IPv4Protocol)
                addresses << ip.toString();
        }
    }
    return addresses;
}

void RepositorySettingsView::loadSettings()
{
    AppSettings *s = AppSettings::instance();
    // An absent or unknown type, the demonstration's -1 included, falls into the default branch
    // and checks rbSingle.
    switch (s->intValue(QStringLiteral("repositoryType"), RepositorySingleSQLite)) {
    case RepositoryMainPGSql:
        ui->rbMain->setChecked(true);
        break;
    case RepositoryRestClient:
        ui->rbClient->setChecked(true);
        break;
    default:
        ui->rbSingle->setChecked(true);
        break;
    }
    ui->teRepositoryHost->setText(s->textValue(QStringLiteral("repositoryHost")));
    // Write-ahead logging is on unless a saved setting turns it off.
    ui->chSqliteWALMode->setChecked(s->boolValue(QStringLiteral("databaseWALMode"), true));
    ui->tePSHost->setText(s->textValue(QStringLiteral("databaseHost"), QStringLiteral("localhost")));
    ui->spPSPort->setValue(s->intValue(QStringLiteral("databasePort"), 5432));
    // The same default the connection uses, so saving unchanged fields changes nothing.
    ui->tePSUser->setText(s->textValue(QStringLiteral("databaseUser"), QStringLiteral("postgres")));
    ui->tePSPass->setText(s->textValue(QStringLiteral("databasePass")));
    ui->teDatabaseName->setText(s->textValue(QStringLiteral("databaseName"), DefaultDatabase));
}

// The name in the field; an emptied field means the default, as an absent setting does.
QString RepositorySettingsView::databaseName() const
{
    const QString name = ui->teDatabaseName->text().trimmed();
    // Trimming first means a field of blanks alone also falls back to the default name.
    return name.isEmpty() ? DefaultDatabase : name;
}

void RepositorySettingsView::saveSettings()
{
    AppSettings *s = AppSettings::instance();
    // Every field is written whatever type is chosen, so the other types' settings are kept as
    // edited.
    s->setValue(QStringLiteral("repositoryType"), selectedType());
    s->setValue(QStringLiteral("repositoryHost"), ui->teRepositoryHost->text());
    // databaseType follows the chosen type: the SQLite or PostgreSQL driver name, or empty for the
    // REST client.
    if (ui->rbSingle->isChecked())
        s->setValue(QStringLiteral("databaseType"), QStringLiteral("QSQLITE"));
    else if (ui->rbMain->isChecked())
        s->setValue(QStringLiteral("databaseType"), QStringLiteral("QPSQL"));
    else
        s->setValue(QStringLiteral("databaseType"), QString());
    // Stored as the text "true" or "false".
    s->setValue(QStringLiteral("databaseWALMode"),
                ui->chSqliteWALMode->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
    s->setValue(QStringLiteral("databaseHost"), ui->tePSHost->text());
    s->setValue(QStringLiteral("databasePort"), ui->spPSPort->value());
    s->setValue(QStringLiteral("databaseUser"), ui->tePSUser->text());
    s->setValue(QStringLiteral("databasePass"), ui->tePSPass->text());
    // The defaulted name is stored, so an emptied field saves the default database name.
    s->setValue(QStringLiteral("databaseName"), databaseName());
    s->sync();
}

void RepositorySettingsView::updateVisibility()
{
    ui->grpSingle->setVisible(ui->rbSingle->isChecked());
    ui->grpMain->setVisible(ui->rbMain->isChecked());
    ui->grpClient->setVisible(ui->rbClient->isChecked());
    // The database name and Create Schema apply only to the two database types, so the client
    // hides the one and disables the other.
    ui->pnlDatabaseName->setVisible(!ui->rbClient->isChecked());
    ui->btCreateSchema->setEnabled(!ui->rbClient->isChecked());
    // The address list is read again on each call, so switching type also refreshes it.
    ui->teCurrentIP->setText(currentAddresses().join(QLatin1Char('\n')));
}

void RepositorySettingsView::closePage()
{
    emit closeRequested(this);
}

void RepositorySettingsView::on_btSave_clicked()
{
    saveSettings();
    closePage();
}

void RepositorySettingsView::on_btTestConnection_clicked()
{
    // A separate named connection, so the shared one is left alone until the reset at the end.
    const QString name = QLatin1String(Connection::TestConnection);
    // Any problem shown while opening (write-ahead logging refused, say) fails the test too.
    QString problem;
    bool opened = false;
    // The form's values are tested, not the saved settings, so they can be checked before saving.
    if (ui->rbSingle->isChecked()) {
        opened = Connection::open(name, QStringLiteral("QSQLITE"), databaseName(), QString(), 0, QString(), QString(),
                                  ui->chSqliteWALMode->isChecked(), &problem)
                     .isOpen();
    } else if (ui->rbMain->isChecked()) {
        // The operator asks for this test: a retry declined earlier (say on the shared connection
        // at start-up) must not turn it into "Test Failed!" without trying.
        if (Connection::retryDeclined())
            Connection::reset();
        opened = Connection::open(name, QStringLiteral("QPSQL"), databaseName(), ui->tePSHost->text(),
                                  ui->spPSPort->value(), ui->tePSUser->text(), ui->tePSPass->text(),
                                  ui->chSqliteWALMode->isChecked(), &problem)
                     .isOpen();
    } else {
        // The REST client has nothing to open: no message is shown and no connection is touched.
        return;
    }
    if (opened && problem.isEmpty())
        DlgQuestion::showMessage(this, tr("Success"), tr("Test Successful!"));
    else
        DlgQuestion::showMessage(this, tr("Warning"), tr("Test Failed!"));
    // Closed whatever the outcome, so the test leaves no extra connection open.
    Connection::close(name);
    // The shared connection reads the settings again on its next use; a declined retry is forgotten.
    Connection::reset();
}

void RepositorySettingsView::on_btCreateSchema_clicked()
{
    // Saved and closed first, so the connection reopened for the new repository uses the values
    // just entered.
    saveSettings();
    Connection::closeDefault();

    // Prepare the database just configured, not the repository start-up installed.
    const int type = selectedType();
    // A new PostgreSQL server has no database of that name yet: it is made first.
    QString databaseProblem;
    if (type == RepositoryMainPGSql
        && !Connection::createDatabaseIfMissing(databaseName(), ui->tePSHost->text(), ui->spPSPort->value(),
                                                ui->tePSUser->text(), ui->tePSPass->text(), &databaseProblem)) {
        // The page shows the problem and closes without preparing anything.
        VX_WARN << "Create schema: no database" << databaseProblem;
        DlgQuestion::showMessage(this, tr("Warning"), databaseProblem);
        closePage();
        return;
    }
    // Stays null when no back end of the chosen type could be built, as for the REST client.
    std::unique_ptr<RDtoResult> result;
    // createRepository first clears the current repository; a database it accepts is prepared by
    // the installed repository itself.
    if (IRepository *repository = createRepository(type)) {
        result.reset(repository->prepareSchema());
    } else {
        // A new database lacks the version table the factory looks for: prepare it with a back
        // end of that type, then install the repository.
        std::unique_ptr<IRepository> builder;
        if (type == RepositorySingleSQLite)
            builder.reset(new RPSingleSQLite);
        else if (type == RepositoryMainPGSql)
            builder.reset(new RPMainPGSql);
        if (builder) {
            result.reset(builder->prepareSchema());
            // The builder is freed before installing, and the repository is installed only after
            // preparing succeeds; a prepared database that the factory still refuses is reported
            // as ErrorSchema.
            builder.reset();
            if (result->isSuccess() && !createRepository(type))
                result.reset(new RDtoResult(IRepository::ErrorSchema, tr("The database was prepared but cannot be used.")));
        }
    }

    if (!result) {
        VX_WARN << "Create schema: no repository for type" << type;
        DlgQuestion::showMessage(this, tr("Warning"), tr("There is no repository for these settings."));
    } else if (result->isSuccess()) {
        DlgQuestion::showMessage(this, tr("Success"), tr("Schema created."));
    } else {
        VX_WARN << "Create schema failed" << result->code << result->message;
        // extra1, when set, is appended under the message on a new line.
        DlgQuestion::showMessage(this, tr("Warning"),
                                 result->extra1.isEmpty() ? result->message : result->message + QLatin1Char('\n') + result->extra1);
    }
    // Every path that reaches here, success or failure, ends by closing the page.
    closePage();
}

void RepositorySettingsView::on_rbSingle_released() { updateVisibility(); }

void RepositorySettingsView::on_rbMain_released() { updateVisibility(); }

void RepositorySettingsView::on_rbClient_released() { updateVisibility(); }

void RepositorySettingsView::loadSampleCatalogue()
{
    IRepository *repository = currentRepository();
    // Without a current repository, or with one that is not database backed, the operator is told
    // to prepare the database first and the page stays open.
    if (!repository || !repository->isDatabaseBacked()) {
        DlgQuestion::showMessage(this, tr("Örnek katalog"),
                                 tr("Önce veritabanını hazırlayın (Create Schema): örnek katalog bir veritabanına yüklenir."));
        return;
    }
    // On failure the page stays open with the repository's message; on success the message shows
    // productCount after loading and the page closes.
    const RDtoResult result = repository->loadSampleCatalogue();
    if (!result.isSuccess()) {
        DlgQuestion::showMessage(this, tr("Örnek katalog"), result.message);
        return;
    }
    DlgQuestion::showMessage(this, tr("Örnek katalog"), tr("Örnek katalog yüklendi: %1 ürün.").arg(repository->productCount()));
    closePage();
}
