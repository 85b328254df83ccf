/*
 * Builds the preferences page, keeps its widgets in step with a PreferenceSettings value, and
 * saves or restarts on request. The constructor fills the combo boxes, with each item carrying the
 * stored value as its data. It then sets the spin-box ranges from the settings' limits, wires the
 * buttons and finally loads the stored values into the widgets. settingsFromUi and uiFromSettings
 * convert between the widgets and the value. save validates, works out which changes wait for a
 * restart, stores the values and reports on the status label; restart saves unsaved edits first
 * and then hands over to Restarter.
 */
#include "setup/preferencespage.h"
#include "ui_preferencespage.h"

#include "component/vxtouchkeyboard.h"
#include "setup/refusaltext.h"
#include "setup/restarter.h"

namespace {

// One combo item: the source text, marked with QT_TRANSLATE_NOOP so that extraction finds it, and
// the data value stored with it.
struct Choice
{
    const char *text; // translated in the context "PreferencesPage"
    QVariant value;
};

// Local tr for the free helpers below; it uses the same "PreferencesPage" context that the item
// texts are marked with, so their translations are found.
QString tr(const char *text) { return QCoreApplication::translate("PreferencesPage", text); }

void fill(QComboBox *box, const QVector<Choice> &choices)
{
    for (const Choice &choice : choices)
        box->addItem(tr(choice.text), choice.value);
}

// Selects the item of that value; a value not listed becomes an item of its own.
void select(QComboBox *box, const QVariant &value, const QString &unlistedText)
{
    // A theme stored as "blue" that is not built in is added as "blue (programda yok)" and
    // selected, so a save keeps "blue" instead of switching to the first listed theme.
    int index = box->findData(value);
    if (index < 0) {
        box->addItem(unlistedText, value);
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

// Inclusive at both ends; a NaN is never in range.
bool inRange(double value, double low, double high) { return value >= low && value <= high; }

} // namespace

PreferencesPage::PreferencesPage(QWidget *parent) : VxContentPage(parent), ui(new Ui::PreferencesPage)
{
    ui->setupUi(this);
    fill(ui->cbLanguage, {{QT_TRANSLATE_NOOP("PreferencesPage", "Türkçe"), QStringLiteral("tr")},
                          {QT_TRANSLATE_NOOP("PreferencesPage", "Azərbaycanca"), QStringLiteral("az")},
                          {QT_TRANSLATE_NOOP("PreferencesPage", "Русский"), QStringLiteral("ru")},
                          {QT_TRANSLATE_NOOP("PreferencesPage", "English"), QStringLiteral("en")},
                          {QT_TRANSLATE_NOOP("PreferencesPage", "Çeviri yok (sistemin dili)"), QString()}});
    // Theme items show the file name as their text and also carry it as their data.
    for (const QString &theme : PreferenceSettings::themes())
        ui->cbTheme->addItem(theme, theme);
    fill(ui->cbProductDisplay, {{QT_TRANSLATE_NOOP("PreferencesPage", "Ad, fiyat ve resim"), 0},
                                {QT_TRANSLATE_NOOP("PreferencesPage", "Yalnızca ad"), 1}});
    fill(ui->cbLogLevel, {{QT_TRANSLATE_NOOP("PreferencesPage", "0 İz (trace)"), 0},
                          {QT_TRANSLATE_NOOP("PreferencesPage", "1 Ayrıntılı (debug)"), 1},
                          {QT_TRANSLATE_NOOP("PreferencesPage", "2 Bilgi"), 2},
                          {QT_TRANSLATE_NOOP("PreferencesPage", "3 Uyarı"), 3},
                          {QT_TRANSLATE_NOOP("PreferencesPage", "4 Hata"), 4},
                          {QT_TRANSLATE_NOOP("PreferencesPage", "5 Ölümcül hata"), 5},
                          {QT_TRANSLATE_NOOP("PreferencesPage", "6 Kapalı"), 6}});
    ui->spFontBase->setRange(PreferenceSettings::FontBaseMin, PreferenceSettings::FontBaseMax);
    ui->spScale->setRange(PreferenceSettings::ScaleMin, PreferenceSettings::ScaleMax);
    ui->spTillNumber->setRange(PreferenceSettings::TillNumberMin, PreferenceSettings::TillNumberMax);
    // Ticking automatic scale disables the factor box; settingsFromUi then ignores the box's
    // value.
    connect(ui->chAutoScale, &QCheckBox::toggled, ui->spScale, &QWidget::setDisabled);
    connect(ui->btSave, &QPushButton::clicked, this, &PreferencesPage::save);
    connect(ui->btRestart, &QPushButton::clicked, this, &PreferencesPage::restart);
    connect(ui->btClose, &QPushButton::clicked, this, [this] { emit closeRequested(this); });

    // Runs only after every combo is filled, because select looks items up by their data.
    uiFromSettings(PreferenceSettings::load());
    // The touch keyboard is attached to this page's host here and detached again in the
    // destructor.
    VxTouchKeyboard::attachToHost(ui->keyboardHost, false);
}

PreferencesPage::~PreferencesPage()
{
    VxTouchKeyboard::attachToHost(nullptr, false);
    delete ui;
}

QLabel *PreferencesPage::statusLabel() const { return ui->lbStatus; }
QPushButton *PreferencesPage::restartButton() const { return ui->btRestart; }

PreferenceSettings PreferencesPage::settingsFromUi() const
{
    PreferenceSettings value;
    value.language = ui->cbLanguage->currentData().toString();
    value.theme = ui->cbTheme->currentData().toString();
    value.fontBase = ui->spFontBase->value();
    // The automatic box wins: while it is ticked the stored scale is the automatic marker,
    // whatever the spin box shows.
    value.highDpiAndScale = ui->chAutoScale->isChecked() ? PreferenceSettings::AutomaticScale : ui->spScale->value();
    value.osdKeyboardEnabled = ui->chOsdKeyboard->isChecked();
    value.navProductItemDisplayMode = ui->cbProductDisplay->currentData().toInt();
    value.logLevel = ui->cbLogLevel->currentData().toInt();
    value.tillNumber = ui->spTillNumber->value();
    return value;
}

void PreferencesPage::uiFromSettings(const PreferenceSettings &value)
{
    // Member defaults, used as the fallback for an out-of-range font size.
    const PreferenceSettings defaults;
    // Any language but the listed ones starts in Turkish.
    const bool knownLanguage = PreferenceSettings::languages().contains(value.language);
    // An unlisted code such as "de" selects Türkçe, while an empty code selects the no-translation
    // item, which carries an empty QString.
    select(ui->cbLanguage, knownLanguage ? value.language : QStringLiteral("tr"), QString());
    select(ui->cbTheme, value.theme, tr("%1 (programda yok)").arg(value.theme));
    ui->spFontBase->setValue(inRange(value.fontBase, PreferenceSettings::FontBaseMin, PreferenceSettings::FontBaseMax)
                                 ? value.fontBase
                                 : defaults.fontBase);
    // Only an in-range factor counts as fixed; any other value ticks the automatic box and leaves
    // the spin box at 1.
    const bool fixedScale = inRange(value.highDpiAndScale, PreferenceSettings::ScaleMin, PreferenceSettings::ScaleMax);
    ui->chAutoScale->setChecked(!fixedScale);
    ui->spScale->setValue(fixedScale ? value.highDpiAndScale : 1);
    ui->spScale->setEnabled(fixedScale);
    ui->chOsdKeyboard->setChecked(value.osdKeyboardEnabled);
    // Any mode but 0 shows the name only.
    select(ui->cbProductDisplay, value.navProductItemDisplayMode == 0 ? 0 : 1, QString());
    // Clamped into the offered levels: 9 shows as 6 and -2 as 0, so select always finds an
    // existing item.
    select(ui->cbLogLevel, qBound(PreferenceSettings::LogLevelMin, value.logLevel, PreferenceSettings::LogLevelMax),
           QString());
    // No check is needed here: the spin box clamps to the range set in the constructor, so 0 shows
    // as 1.
    ui->spTillNumber->setValue(value.tillNumber);
}

bool PreferencesPage::save()
{
    const PreferenceSettings value = settingsFromUi();
    const QStringList problems = value.validate();
    if (!problems.isEmpty()) {
        showStatus(refusalText(problems));
        return false;
    }
    // Compared with the stored values before writing them, because after save() load would return
    // the new values and the list would always be empty.
    const QStringList pending = value.startUpChanges(PreferenceSettings::load());
    value.save();
    if (pending.isEmpty())
        showStatus(tr("Kaydedildi."));
    else
        showStatus(tr("Kaydedildi. Yeniden başlatınca geçerli olacak: %1. \"Yeniden başlat\" ile şimdi başlatabilirsiniz.")
                       .arg(pending.join(QStringLiteral(", "))));
    return true;
}

void PreferencesPage::restart()
{
    // Saves only when the page holds unsaved edits; if that save is refused, the reasons are
    // already on the status label and no restart happens.
    if (settingsFromUi() != PreferenceSettings::load() && !save())
        return;
    // On failure this instance keeps running and only the status text changes.
    if (!Restarter::restart())
        showStatus(tr("Program yeniden başlatılamadı; bu oturum açık kalıyor."));
}

void PreferencesPage::showStatus(const QString &text)
{
    ui->lbStatus->setText(text);
}
