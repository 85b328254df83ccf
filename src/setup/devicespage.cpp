/*
 * The devices setup page: eight DeviceSection widgets, one per kind, shown one at a time through a
 * list and a stacked widget. Besides those it has edits for the display messages, label keys,
 * receipt header and footer, hardware flow and the card prefix. settingsFromUi and uiFromSettings
 * convert between these widgets and a DeviceSettings value. save validates the value, writes it,
 * has the registry rebuild the devices and reports ports that failed to open. A test first saves
 * unsaved edits, then runs on the next pass of the event loop with the page's buttons disabled,
 * and a file-wide counter of running tests blocks saving on every devices page meanwhile.
 */
#include "setup/devicespage.h"
#include "ui_devicespage.h"

#include "component/vxtouchkeyboard.h"
#include "device/devicetest.h"
#include "device/frmprintdocument.h"
#include "device/iprinterdevice.h"
#include "logging/log.h"
#include "repository/rdtoresult.h"
#include "setup/devicesection.h"
#include "setup/refusaltext.h"
#include "util/format.h"

#include <QPointer>
#include <QTimer>

#include <memory>

using Kind = DeviceRegistry::Kind;

namespace {

// The kinds in the order of the list on the left and of the stacked pages.
const Kind PageKinds[] = {Kind::Printer,  Kind::BillPrinter,    Kind::CustomerDisplay, Kind::CashDrawer,
                          Kind::Scale,    Kind::BarcodeScanner, Kind::CallerId,        Kind::Keyboard};

// Four caption-and-edit pairs per grid row, so the 32 label keys fill eight rows.
const int LabelKeyColumns = 4;

// Prints the test page through the progress dialog, which shows how far the printer got.
bool printTestPageWithProgress(QWidget *parent, IPrinterDevice *printer)
{
    // Guarded: the page (the dialog's parent) may go away while the dialog runs.
    QPointer<FrmPrintDocument> dialog = new FrmPrintDocument(parent, printer, printer->hasThermalStation());
    // exec runs a nested event loop. If the parent page deletes the dialog meanwhile, the QPointer
    // turns null and the delete below does nothing.
    const bool printed = dialog->exec() == QDialog::Accepted;
    delete dialog.data();
    return printed;
}

// Device tests wait with the event loop running; while one runs, no page may rebuild the devices.
int g_testsRunning = 0;

} // namespace

DevicesPage::DevicesPage(QWidget *parent) : VxContentPage(parent), ui(new Ui::DevicesPage)
{
    ui->setupUi(this);
    // Must follow the order of PageKinds and of the stacked pages, since index i binds section i
    // to kind i and to list row i.
    m_sections = {ui->secPrinter, ui->secBillPrinter, ui->secDisplay,  ui->secDrawer,
                  ui->secScale,   ui->secBarcode,     ui->secCallerId, ui->secKeyboard};
    for (int i = 0; i < m_sections.size(); ++i) {
        DeviceSection *section = m_sections.at(i);
        section->setKind(PageKinds[i]);
        ui->lstKinds->addItem(DeviceSettings::title(PageKinds[i]));
        connect(section, &DeviceSection::testRequested, this, &DevicesPage::runTest);
    }
    // List row and stacked page share an index, so selecting row i shows section i.
    connect(ui->lstKinds, &QListWidget::currentRowChanged, ui->stkKinds, &QStackedWidget::setCurrentIndex);
    ui->lstKinds->setCurrentRow(0);

    m_receiptHeader = {ui->leReceiptHeader1, ui->leReceiptHeader2, ui->leReceiptHeader3, ui->leReceiptHeader4};
    m_receiptFooter = {ui->leReceiptFooter1, ui->leReceiptFooter2};
    // The "which" names are the keys displayLineEdit looks up. Each entry binds one settings list
    // to its two edits.
    m_displayLines = {{"welcome", &DeviceSettings::welcomeLines, {ui->leWelcome1, ui->leWelcome2}},
                      {"bye", &DeviceSettings::byeLines, {ui->leBye1, ui->leBye2}},
                      {"closed", &DeviceSettings::closedLines, {ui->leClosed1, ui->leClosed2}}};
    for (const DisplayEdits &display : qAsConst(m_displayLines)) {
        // Any edit of a display line refreshes the preview of how it gets cut.
        for (QLineEdit *edit : display.edits)
            connect(edit, &QLineEdit::textChanged, this, &DevicesPage::updateDisplayNote);
    }
    // Built before uiFromSettings so the loaded label keys have edits to go into.
    buildLabelKeyEdits();
    connect(ui->spCardPrefix, QOverload<int>::of(&QSpinBox::valueChanged), this, &DevicesPage::updateCardPrefixText);
    connect(ui->btSave, &QPushButton::clicked, this, &DevicesPage::save);
    connect(ui->btClose, &QPushButton::clicked, this, [this] { emit closeRequested(this); });

    // Loaded only after every widget exists and is connected, so the display note and the prefix
    // text show the stored values.
    uiFromSettings(DeviceSettings::load());
    // The destructor detaches the keyboard again by passing null.
    VxTouchKeyboard::attachToHost(ui->keyboardHost, false);
}

DevicesPage::~DevicesPage()
{
    VxTouchKeyboard::attachToHost(nullptr, false);
    delete ui;
}

void DevicesPage::buildLabelKeyEdits()
{
    for (int i = 0; i < DeviceSettings::LabelKeyCount; ++i) {
        auto *caption = new QLabel(QString::number(i + 1), ui->grpLabelKeys);
        auto *edit = new QLineEdit(ui->grpLabelKeys);
        edit->setObjectName(QStringLiteral("leLabelKey%1").arg(i + 1));
        // Example: key 6 (i = 5) lands in row 1, with its caption in column 2 and its edit in
        // column 3.
        const int row = i / LabelKeyColumns;
        const int column = (i % LabelKeyColumns) * 2;
        ui->glLabelKeys->addWidget(caption, row, column);
        ui->glLabelKeys->addWidget(edit, row, column + 1);
        m_labelKeys.append(edit);
    }
}

DeviceSection *DevicesPage::section(Kind kind) const
{
    for (DeviceSection *section : m_sections) {
        if (section->kind() == kind)
            return section;
    }
    return nullptr;
}

QLabel *DevicesPage::statusLabel() const { return ui->lbStatus; }
QPushButton *DevicesPage::saveButton() const { return ui->btSave; }
QListWidget *DevicesPage::kindList() const { return ui->lstKinds; }
// Numbers are 1-based, and QVector::value gives null for a number out of range.
QLineEdit *DevicesPage::labelKeyEdit(int number) const { return m_labelKeys.value(number - 1); }
QLineEdit *DevicesPage::receiptHeaderEdit(int number) const { return m_receiptHeader.value(number - 1); }
QLineEdit *DevicesPage::receiptFooterEdit(int number) const { return m_receiptFooter.value(number - 1); }
QCheckBox *DevicesPage::hardwareFlowBox() const { return ui->chHwFlowVFD; }
QSpinBox *DevicesPage::cardPrefixBox() const { return ui->spCardPrefix; }

QLineEdit *DevicesPage::displayLineEdit(const QString &which, int number) const
{
    for (const DisplayEdits &display : m_displayLines) {
        if (which == QLatin1String(display.which))
            return display.edits.value(number - 1);
    }
    return nullptr;
}

void DevicesPage::showKind(Kind kind)
{
    for (int i = 0; i < m_sections.size(); ++i) {
        // Selecting the row switches the stacked page through the connection made in the
        // constructor. An unknown kind changes nothing.
        if (m_sections.at(i)->kind() == kind)
            ui->lstKinds->setCurrentRow(i);
    }
}

namespace {

QStringList textsOf(const QVector<QLineEdit *> &edits)
{
    QStringList texts;
    for (const QLineEdit *edit : edits)
        texts << edit->text();
    return texts;
}

void showTexts(const QVector<QLineEdit *> &edits, const QStringList &texts)
{
    // texts.value gives an empty string wherever the list is shorter than the edits.
    for (int i = 0; i < edits.size(); ++i)
        edits.at(i)->setText(texts.value(i));
}

} // namespace

DeviceSettings DevicesPage::settingsFromUi() const
{
    DeviceSettings value;
    // Every section's model is read, with "Yok" as an empty key. Ports are read only where the
    // kind has one of its own, matching DeviceSettings::load.
    for (const DeviceSection *section : m_sections) {
        value.models[section->kind()] = section->model();
        if (DeviceSettings::hasOwnPort(section->kind()))
            value.ports[section->kind()] = section->port();
    }
    value.hwFlowVFD = ui->chHwFlowVFD->isChecked();
    for (const DisplayEdits &display : m_displayLines)
        value.*(display.lines) = textsOf(display.edits);
    value.labelKeys = textsOf(m_labelKeys);
    value.customerCardNoPrefix = ui->spCardPrefix->value();
    value.receiptHeader = textsOf(m_receiptHeader);
    value.receiptFooter = textsOf(m_receiptFooter);
    return value;
}

void DevicesPage::uiFromSettings(const DeviceSettings &value)
{
    for (DeviceSection *section : qAsConst(m_sections)) {
        // setModel adds a row for keys the registry does not know, so such a value survives a load
        // and save.
        section->setModel(value.models.value(section->kind()));
        if (DeviceSettings::hasOwnPort(section->kind()))
            section->setPort(value.ports.value(section->kind()));
    }
    ui->chHwFlowVFD->setChecked(value.hwFlowVFD);
    for (const DisplayEdits &display : qAsConst(m_displayLines))
        showTexts(display.edits, value.*(display.lines));
    showTexts(m_labelKeys, value.labelKeys);
    ui->spCardPrefix->setValue(value.customerCardNoPrefix);
    showTexts(m_receiptHeader, value.receiptHeader);
    showTexts(m_receiptFooter, value.receiptFooter);
    // Refreshed explicitly, since setting unchanged values fires no change signal.
    updateDisplayNote();
    updateCardPrefixText();
}

bool DevicesPage::save()
{
    // A test runs inside a nested event loop, and saving reloads the registry's devices, which
    // must not happen while a test uses them.
    if (g_testsRunning > 0) {
        showStatus(tr("Bir aygıt testi sürüyor; bittikten sonra kaydedin."));
        return false;
    }
    const DeviceSettings value = settingsFromUi();
    const QStringList problems = value.validate();
    // Nothing is written while any problem exists, and all problems are shown together.
    if (!problems.isEmpty()) {
        showStatus(refusalText(problems));
        return false;
    }
    value.save();
    // Rebuilds the devices from the saved settings. Ports that cannot be opened come back as
    // problems, and they do not undo the save.
    const QVector<DeviceRegistry::PortProblem> unavailable = DeviceRegistry::reload();
    QStringList lines{tr("Kaydedildi; aygıtlar yeni ayarlarla kuruldu.")};
    for (const DeviceRegistry::PortProblem &problem : unavailable)
        lines << tr("%1 açılamadı (port %2); satış ekranı onsuz çalışır.")
                     .arg(DeviceSettings::title(problem.kind), problem.portSpec);
    showStatus(lines.join(QLatin1Char('\n')));
    // Emitted only after a save and reload that went through.
    emit settingsApplied();
    return true;
}

void DevicesPage::runTest(Kind kind)
{
    // Tests use the stored settings through the registry, so unsaved edits are saved first. A
    // refused save cancels the test and leaves its message shown.
    if (settingsFromUi() != DeviceSettings::load() && !save())
        return;
    DeviceSection *tested = section(kind);
    tested->showTesting();
    // Disables save, close and every Test button until the result is shown.
    setBusy(true);
    // After the "testing" text has been painted; the test itself waits at most its device's
    // time-outs.
    QTimer::singleShot(0, this, [this, kind, tested] {
        // The page may be closed while the test lets events through.
        const QPointer<DevicesPage> alive(this);
        // Counted around the run, so save() on any devices page refuses while the test lasts.
        ++g_testsRunning;
        // Printer tests print their test page through the progress dialog, parented to this page.
        const std::unique_ptr<RDtoResult> result(DeviceTest::run(
            kind, [this](IPrinterDevice *printer) { return printTestPageWithProgress(this, printer); }));
        --g_testsRunning;
        VX_INFO << "Device test from the devices page:" << DeviceTest::kindName(kind) << DeviceTest::describe(*result);
        // If the page was destroyed during the test, tested and the widgets are gone, so the
        // result is only logged.
        if (!alive)
            return;
        tested->showResult(*result);
        setBusy(false);
    });
}

void DevicesPage::setBusy(bool busy)
{
    ui->btSave->setEnabled(!busy);
    ui->btClose->setEnabled(!busy);
    for (DeviceSection *section : qAsConst(m_sections))
        section->setTestEnabled(!busy);
}

void DevicesPage::showStatus(const QString &text)
{
    ui->lbStatus->setText(text);
}

void DevicesPage::updateDisplayNote()
{
    QStringList notes{tr("Gösterge satır başına %1 karakter gösterir.").arg(DeviceSettings::DisplayColumns)};
    for (const DisplayEdits &display : qAsConst(m_displayLines)) {
        for (const QLineEdit *edit : display.edits) {
            // The same length rule and preview as DeviceSettings::validate, shown while typing.
            if (edit->text().size() <= DeviceSettings::DisplayColumns)
                continue;
            notes << tr("\"%1\" göstergede \"%2\" olarak kesilir.")
                         .arg(edit->text(),
                              Format::centerText(Format::foldTurkish(edit->text()), DeviceSettings::DisplayColumns));
        }
    }
    ui->lbDisplayNote->setText(notes.join(QLatin1Char('\n')));
}

void DevicesPage::updateCardPrefixText()
{
    const int code = ui->spCardPrefix->value();
    // Built from the spin value: 0 reads as no prefix, 65 shows "A", and codes that do not print
    // get a plain description.
    const QChar prefix(code);
    ui->lbCardPrefixChar->setText(code == 0 ? tr("ön ek yok")
                                  : prefix.isPrint() ? QStringLiteral("\"%1\"").arg(prefix)
                                                     : tr("görünmeyen karakter"));
}
