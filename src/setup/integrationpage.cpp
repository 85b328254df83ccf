/*
 * Drives the integration page: a two-second timer keeps the REST server's state, port, session
 * count and settings file current, or hides those details behind a note when there is no server.
 * The update fields convert to and from UpdateSettings, and save stores them only when validate()
 * finds no problems. checkForUpdate saves unsaved edits first, disables its button and leaves the
 * check itself to runUpdateCheck on the next event-loop turn. runUpdateCheck asks Updater what is
 * available, offers it and installs an accepted choice, checking through a QPointer after each of
 * these calls whether the page still exists.
 */
#include "setup/integrationpage.h"
#include "ui_integrationpage.h"

#include "component/vxtouchkeyboard.h"
#include "core/updater.h"
#include "httpserver/httplistener.h"
#include "httpserver/httpsessionstore.h"
#include "logging/log.h"
#include "main/appsettings.h"
#include "restserver/rprestserver.h"
#include "setup/refusaltext.h"
#include "setup/restarter.h"

namespace {

// The session count changes while the page is open.
const int RefreshIntervalMs = 2000;

} // namespace

// The timer is started here and refreshRestState is also called once directly, so the REST labels
// are filled at once instead of after the first two-second tick.
IntegrationPage::IntegrationPage(RPRestServer *server, QWidget *parent)
    : VxContentPage(parent), ui(new Ui::IntegrationPage), m_server(server)
{
    ui->setupUi(this);
    connect(ui->btRestRestart, &QPushButton::clicked, this, &IntegrationPage::restartRestServer);
    connect(ui->btCheckUpdate, &QPushButton::clicked, this, &IntegrationPage::checkForUpdate);
    connect(ui->btSave, &QPushButton::clicked, this, &IntegrationPage::save);
    connect(ui->btClose, &QPushButton::clicked, this, [this] { emit closeRequested(this); });
    connect(&m_refresh, &QTimer::timeout, this, &IntegrationPage::refreshRestState);
    m_refresh.setInterval(RefreshIntervalMs);
    m_refresh.start();

    // The fields start from the stored settings, so checkForUpdate's comparison finds no
    // difference until the user edits something.
    uiFromSettings(UpdateSettings::load());
    refreshRestState();
    VxTouchKeyboard::attachToHost(ui->keyboardHost, false);
}

IntegrationPage::~IntegrationPage()
{
    // The touch keyboard gets a null host before ui, which owns keyboardHost, is deleted.
    VxTouchKeyboard::attachToHost(nullptr, false);
    delete ui;
}

QLabel *IntegrationPage::statusLabel() const { return ui->lbStatus; }
QLabel *IntegrationPage::updateResultLabel() const { return ui->lbUpdateResult; }
QLabel *IntegrationPage::restStateLabel() const { return ui->lbRestState; }
QLabel *IntegrationPage::restPortLabel() const { return ui->lbRestPort; }
QLabel *IntegrationPage::restSessionsLabel() const { return ui->lbRestSessions; }
QLabel *IntegrationPage::restFileLabel() const { return ui->lbRestFile; }
QPushButton *IntegrationPage::checkUpdateButton() const { return ui->btCheckUpdate; }
QPushButton *IntegrationPage::restRestartButton() const { return ui->btRestRestart; }

UpdateSettings IntegrationPage::settingsFromUi() const
{
    UpdateSettings value;
    // Values are trimmed here, so validate, save and the comparison in checkForUpdate all see them
    // without surrounding spaces.
    value.updateBaseUrl = ui->leUpdateBaseUrl->text().trimmed();
    value.updateScope = ui->leUpdateScope->text().trimmed();
    value.trustedCertificates = ui->leTrustedCertificates->text().trimmed();
    return value;
}

void IntegrationPage::uiFromSettings(const UpdateSettings &value)
{
    ui->leUpdateBaseUrl->setText(value.updateBaseUrl);
    ui->leUpdateScope->setText(value.updateScope);
    ui->leTrustedCertificates->setText(value.trustedCertificates);
}

bool IntegrationPage::save()
{
    const UpdateSettings value = settingsFromUi();
    const QStringList problems = value.validate();
    // On a refusal nothing is stored, and the status label lists the reasons.
    if (!problems.isEmpty()) {
        showStatus(refusalText(problems));
        return false;
    }
    value.save();
    showStatus(tr("Kaydedildi; güncelleme ayarları sonraki kontrolde kullanılır."));
    return true;
}

void IntegrationPage::refreshRestState()
{
    // m_server is a QPointer, so it also reads as null once the server object has been destroyed;
    // the page then shows the note instead of stale details.
    const bool mainTerminal = !m_server.isNull();
    ui->lbRestNote->setText(mainTerminal ? QString()
                                         : tr("Bu terminal ana terminal değil; REST sunucusu yalnızca ana "
                                              "terminalde (PostgreSQL) çalışır."));
    ui->lbRestNote->setVisible(!mainTerminal);
    ui->wgRestDetails->setVisible(mainTerminal);
    if (!mainTerminal)
        return;
    const httpcore::HttpListener *listener = m_server->listener();
    // With no listener, the port shows a dash and the state shows "Dinlemiyor" with an empty
    // reason.
    const bool listening = listener && listener->isListening();
    ui->lbRestPort->setText(listening ? QString::number(listener->serverPort()) : tr("—"));
    ui->lbRestState->setText(listening ? tr("Dinliyor")
                                       : tr("Dinlemiyor: %1").arg(listener ? listener->errorString() : QString()));
    ui->lbRestSessions->setText(QString::number(m_server->sessionStore()->count()));
    ui->lbRestFile->setText(m_server->settingsFileName());
}

void IntegrationPage::restartRestServer()
{
    if (!m_server)
        return;
    const bool listening = m_server->restartListener();
    // Refreshes the labels now rather than waiting for the next timer tick.
    refreshRestState();
    showStatus(listening ? tr("REST sunucusu yeniden başlatıldı.")
                         : tr("REST sunucusu yeniden başlatılamadı: %1").arg(m_server->listener()->errorString()));
}

QString IntegrationPage::describe(const UpdateInfo &info)
{
    // A problem takes precedence over anything else the check reported.
    if (!info.problem.isEmpty())
        return tr("Kontrol edilemedi: %1").arg(info.problem);
    if (info.isEmpty())
        return tr("Yeni sürüm yok (mevcut sürüm %1).").arg(Updater::currentVersion());
    // With version A and critical version B, the result is the found-version sentence, then a
    // space, then the critical sentence. If only B is set, it is the critical sentence alone. If
    // neither is set but info is not empty, the result is an empty string.
    QString text = info.version.isEmpty()
                       ? QString()
                       : tr("Bulunan sürüm: %1 (mevcut sürüm %2).").arg(info.version, Updater::currentVersion());
    if (!info.criticalVersion.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + tr("Kritik sürüm: %1.").arg(info.criticalVersion);
    return text;
}

void IntegrationPage::checkForUpdate()
{
    // save runs only when the fields differ from the stored settings; if it refuses, no check runs
    // and the reasons stay in the status label.
    if (settingsFromUi() != UpdateSettings::load() && !save())
        return;
    // The button stays disabled until runUpdateCheck ends, and on the successful-install path it
    // is never re-enabled.
    ui->btCheckUpdate->setEnabled(false);
    ui->lbUpdateResult->setText(tr("Güncelleme sunucusuna soruluyor..."));
    // After the text has been painted; the check waits for the service at most its time-out.
    QTimer::singleShot(0, this, &IntegrationPage::runUpdateCheck);
}

void IntegrationPage::runUpdateCheck()
{
    // The check and the questions let events through; the page may be closed meanwhile.
    const QPointer<IntegrationPage> alive(this);
    // The scope is read from the stored application setting, after any save above.
    const UpdateInfo info = Updater::checkForUpdate(AppSettings::instance()->textValue(QStringLiteral("updateScope")));
    if (!alive)
        return;
    // The first line is always the description; the branches below append to it.
    QStringList lines{describe(info)};
    ui->lbUpdateResult->setText(lines.first());
    const UpdateChoice choice = Updater::offer(info);
    if (!alive)
        return;
    // A declined critical update is reported first; otherwise an accepted choice is installed;
    // otherwise a found but unwanted update is noted. With nothing found, only the description
    // remains.
    if (choice.criticalDeclined) {
        lines << tr("Kritik güncelleştirme yapılmadı; program bir sonraki açılışta yeniden soracak.");
    } else if (!choice.isEmpty()) {
        ui->lbUpdateResult->setText(lines.first() + QLatin1Char('\n') + tr("%1 indiriliyor...").arg(choice.version));
        if (Updater::install(choice)) {
            // Once the installer has started, ports are released and the instance is ended; the
            // label is updated only if the page still exists.
            Restarter::releasePorts();
            Restarter::endInstance();
            if (alive)
                ui->lbUpdateResult->setText(lines.first() + QLatin1Char('\n')
                                            + tr("Güncelleyici başlatıldı; program kapanıyor."));
            return;
        }
        if (!alive)
            return;
        lines << tr("Güncelleştirme başlatılamadı; program çalışmaya devam ediyor.");
    } else if (!info.isEmpty()) {
        lines << tr("Güncelleştirme istenmedi.");
    }
    // Every non-install path ends here: all lines joined by newlines, and the button enabled
    // again.
    ui->lbUpdateResult->setText(lines.join(QLatin1Char('\n')));
    ui->btCheckUpdate->setEnabled(true);
}

void IntegrationPage::showStatus(const QString &text)
{
    ui->lbStatus->setText(text);
}
