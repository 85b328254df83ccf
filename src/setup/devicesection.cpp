/*
 * The editor for one kind of device on the devices page. setKind must run first: it records the
 * kind, loads the registry's models into the combo after an empty-key "Yok" row, and shows or
 * hides the port, note and width widgets for that kind. Model and port are read and written
 * through the combo's item data and the port editor. Changes to either are passed on as edited,
 * and Test emits testRequested with the stored kind. Test progress and results are only displayed
 * here.
 */
#include "setup/devicesection.h"
#include "ui_devicesection.h"

#include "device/devicetest.h"
#include "repository/rdtoresult.h"
#include "setup/devicesettings.h"

using Kind = DeviceRegistry::Kind;

namespace {

// Both the receipt printer and the bill printer show the column-width row.
bool isPrinter(Kind kind) { return kind == Kind::Printer || kind == Kind::BillPrinter; }

// A note under the port for kinds whose port is shared or borrowed. An empty text hides the note
// label.
QString portNote(Kind kind)
{
    switch (kind) {
    case Kind::Keyboard:
        return DeviceSection::tr("Göstergeli klavyeler müşteri göstergesinin portunu kullanır (boşsa SttyS3|9600); "
                                 "diğerleri bilgisayar klavyesi gibi bağlanır.");
    case Kind::CashDrawer:
        return DeviceSection::tr("IBM SurePOS 500 çekmecesi müşteri göstergesinin portundan, yazıcıya bağlı "
                                 "çekmece fiş yazıcısından açılır.");
    case Kind::BillPrinter:
        return DeviceSection::tr("Port boş bırakılırsa fiş yazıcısının portu kullanılır.");
    case Kind::CustomerDisplay:
        return DeviceSection::tr("Göstergeli POS klavyeleri de bu portu kullanır.");
    default:
        return QString();
    }
}

} // namespace

DeviceSection::DeviceSection(QWidget *parent) : QWidget(parent), ui(new Ui::DeviceSection)
{
    ui->setupUi(this);
    // m_kind is read at click time, so the test asked for is for the kind set last by setKind.
    connect(ui->btTest, &QPushButton::clicked, this, [this] { emit testRequested(m_kind); });
    connect(ui->cbModel, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        showModelDetails();
        emit edited();
    });
    connect(ui->pePort, &PortSpecEdit::edited, this, &DeviceSection::edited);
}

DeviceSection::~DeviceSection()
{
    delete ui;
}

QComboBox *DeviceSection::modelBox() const { return ui->cbModel; }
PortSpecEdit *DeviceSection::portEdit() const { return ui->pePort; }
QPushButton *DeviceSection::testButton() const { return ui->btTest; }
QLabel *DeviceSection::resultLabel() const { return ui->lbResult; }

void DeviceSection::setKind(Kind kind)
{
    m_kind = kind;
    m_models = DeviceRegistry::models(kind);
    ui->lbTitle->setText(DeviceSettings::title(kind));
    // Refilling the combo would fire currentIndexChanged and emit edited for something the user
    // did not do. The blocker holds back signals until the function returns.
    const QSignalBlocker blocker(ui->cbModel);
    ui->cbModel->clear();
    ui->cbModel->addItem(kind == Kind::Keyboard ? tr("Yok (bilgisayar klavyesi)") : tr("Yok"), QString());
    for (const DeviceRegistry::Model &model : qAsConst(m_models)) {
        ui->cbModel->addItem(model.name, model.key);
        // The key doubles as the tooltip, so the raw setting value can be seen behind the readable
        // name.
        ui->cbModel->setItemData(ui->cbModel->count() - 1, model.key, Qt::ToolTipRole);
    }
    const bool ownPort = DeviceSettings::hasOwnPort(kind);
    ui->lbPort->setVisible(ownPort);
    ui->pePort->setVisible(ownPort);
    const QString note = portNote(kind);
    ui->lbPortNote->setText(note);
    ui->lbPortNote->setVisible(!note.isEmpty());
    ui->lbColumnsCaption->setVisible(isPrinter(kind));
    ui->lbColumns->setVisible(isPrinter(kind));
    showModelDetails();
}

QString DeviceSection::model() const
{
    return ui->cbModel->currentData().toString();
}

void DeviceSection::setModel(const QString &key)
{
    // Matches on item data, so an empty key selects the "Yok" row added first.
    int index = ui->cbModel->findData(key);
    // An unknown key gets a row of its own, so saving keeps it as it is instead of falling back to
    // "Yok".
    if (index < 0) {
        ui->cbModel->addItem(tr("Tanınmayan model: %1").arg(key), key);
        index = ui->cbModel->count() - 1;
    }
    ui->cbModel->setCurrentIndex(index);
}

PortSpec DeviceSection::port() const
{
    return ui->pePort->spec();
}

void DeviceSection::setPort(const PortSpec &spec)
{
    ui->pePort->setSpec(spec);
}

void DeviceSection::showModelDetails()
{
    // Only printers show a width; for other kinds the hidden label is left untouched.
    if (!isPrinter(m_kind))
        return;
    QString width = tr("Model seçilmedi");
    for (const DeviceRegistry::Model &m : qAsConst(m_models)) {
        if (m.key != model())
            continue;
        // Example: 48 columns, 64 in small print, shows "48 sütun (küçük yazıda 64)", and equal
        // counts show one number. An empty or unknown key keeps "Model seçilmedi".
        width = m.columns == m.smallColumns ? tr("%1 sütun").arg(m.columns)
                                            : tr("%1 sütun (küçük yazıda %2)").arg(m.columns).arg(m.smallColumns);
    }
    ui->lbColumns->setText(width);
}

void DeviceSection::showTesting()
{
    ui->lbResult->setText(tr("Test ediliyor..."));
}

void DeviceSection::showResult(const RDtoResult &result)
{
    // The verdict goes on the first line and the test's own description on the next.
    const QString verdict = DeviceTest::succeeded(result) ? tr("Başarılı") : tr("Başarısız");
    ui->lbResult->setText(verdict + QLatin1Char('\n') + DeviceTest::describe(result));
}

void DeviceSection::setTestEnabled(bool enabled)
{
    ui->btTest->setEnabled(enabled);
}
