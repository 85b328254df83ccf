/*
 * Loads, saves, checks and compares the device settings value against the application's settings
 * store. The numbered text settings are described once in a table of key prefix, count and member
 * pointer. The constructor, load, save and operator== all walk that same table and build keys such
 * as "receiptHeader1". Models and ports per kind come from the registry's setting names, and only
 * kinds with a port setting of their own get a port. validate collects every problem instead of
 * stopping at the first, and save writes empty values as removed keys.
 */
#include "setup/devicesettings.h"

#include "main/appsettings.h"
#include "util/format.h"

#include <QCoreApplication>

using Kind = DeviceRegistry::Kind;

namespace {

// The numbered text settings: key prefix, how many, where they live in the value.
struct TextList
{
    // The prefix that the 1-based line number is appended to.
    const char *keyPrefix;
    int count;
    // A member pointer to the list in DeviceSettings that holds these lines, so one loop serves
    // all six lists.
    QStringList DeviceSettings::*lines;
};

const TextList TextLists[] = {
    {"panelWelcomeMessage", 2, &DeviceSettings::welcomeLines},
    {"panelByeMessage", 2, &DeviceSettings::byeLines},
    {"panelClosedMessage", 2, &DeviceSettings::closedLines},
    {"labelKey", DeviceSettings::LabelKeyCount, &DeviceSettings::labelKeys},
    {"receiptHeader", DeviceSettings::ReceiptHeaderLines, &DeviceSettings::receiptHeader},
    {"receiptFooter", DeviceSettings::ReceiptFooterLines, &DeviceSettings::receiptFooter},
};

QString numberedKey(const TextList &list, int index)
{
    // Keys count from 1, so index 0 of "labelKey" gives "labelKey1".
    return QLatin1String(list.keyPrefix) + QString::number(index + 1);
}

// The display lines with their names for messages.
struct DisplayLines
{
    const char *name; // "%1" is the line number
    QStringList DeviceSettings::*lines;
};

// Only the customer display's three pairs of message lines are checked for length. Their names are
// marked for translation here and translated when validate builds a message.
const DisplayLines DisplayTexts[] = {
    {QT_TRANSLATE_NOOP("DeviceSettings", "karşılama satırı %1"), &DeviceSettings::welcomeLines},
    {QT_TRANSLATE_NOOP("DeviceSettings", "kapanış satırı %1"), &DeviceSettings::byeLines},
    {QT_TRANSLATE_NOOP("DeviceSettings", "kasa kapalı satırı %1"), &DeviceSettings::closedLines},
};

void storeText(AppSettings *s, const QString &key, const QString &value)
{
    // Removing the key instead of storing an empty string makes absent and empty read the same on
    // the next load.
    if (value.isEmpty())
        s->remove(key);
    else
        s->setValue(key, value);
}

} // namespace

DeviceSettings::DeviceSettings()
{
    // Pads every list to its fixed count, so load can assign by index without growing the list.
    for (const TextList &list : TextLists) {
        QStringList &lines = this->*(list.lines);
        while (lines.size() < list.count)
            lines << QString();
    }
}

QString DeviceSettings::title(Kind kind)
{
    switch (kind) {
    case Kind::Printer: return tr("Fiş yazıcısı");
    case Kind::BillPrinter: return tr("Fatura yazıcısı");
    case Kind::CustomerDisplay: return tr("Müşteri göstergesi");
    case Kind::CashDrawer: return tr("Para çekmecesi");
    case Kind::Scale: return tr("Terazi");
    case Kind::BarcodeScanner: return tr("Barkod okuyucu");
    case Kind::CallerId: return tr("Arayan numara (Caller ID)");
    case Kind::Keyboard: return tr("POS klavyesi");
    }
    // Reached only for a value outside the enumerators, and gives an empty title.
    return QString();
}

bool DeviceSettings::hasOwnPort(Kind kind)
{
    // A kind whose port setting name is empty has no port of its own.
    return !DeviceRegistry::portSetting(kind).isEmpty();
}

DeviceSettings DeviceSettings::load()
{
    const AppSettings *s = AppSettings::instance();
    DeviceSettings value;
    for (Kind kind : DeviceRegistry::kinds()) {
        // Every kind gets an entry in models, empty when its key is absent. Only kinds with their
        // own port setting get a port.
        value.models[kind] = s->textValue(DeviceRegistry::modelSetting(kind));
        if (hasOwnPort(kind))
            value.ports[kind] = PortSpec::parse(s->textValue(DeviceRegistry::portSetting(kind)));
    }
    // Off when the key is absent.
    value.hwFlowVFD = s->boolValue(QStringLiteral("hwFlowVFD"), false);
    for (const TextList &list : TextLists) {
        QStringList &lines = value.*(list.lines);
        for (int i = 0; i < list.count; ++i)
            lines[i] = s->textValue(numberedKey(list, i));
    }
    // 0 means no card prefix, and it is also what an absent key gives.
    value.customerCardNoPrefix = s->intValue(QStringLiteral("customerCardNoPrefix"), 0);
    return value;
}

void DeviceSettings::save() const
{
    AppSettings *s = AppSettings::instance();
    for (Kind kind : DeviceRegistry::kinds()) {
        // An empty model removes its key, just as an empty text does.
        storeText(s, DeviceRegistry::modelSetting(kind), models.value(kind));
        if (hasOwnPort(kind))
            storeText(s, DeviceRegistry::portSetting(kind), ports.value(kind).text());
    }
    s->setValue(QStringLiteral("hwFlowVFD"), hwFlowVFD);
    for (const TextList &list : TextLists) {
        const QStringList &lines = this->*(list.lines);
        for (int i = 0; i < list.count; ++i)
            storeText(s, numberedKey(list, i), lines.value(i));
    }
    // Mirrors load: 0 is kept as an absent key.
    if (customerCardNoPrefix == 0)
        s->remove(QStringLiteral("customerCardNoPrefix"));
    else
        s->setValue(QStringLiteral("customerCardNoPrefix"), customerCardNoPrefix);
    s->sync();
}

QStringList DeviceSettings::validate() const
{
    QStringList problems;
    for (Kind kind : DeviceRegistry::kinds()) {
        if (!hasOwnPort(kind))
            continue;
        // A kind with no entry is checked as a default-constructed PortSpec.
        const PortSpec port = ports.value(kind);
        const QString problem = port.problem();
        if (!problem.isEmpty())
            problems << tr("%1: %2").arg(title(kind), problem);
        // The bill printer without a port of its own prints on the receipt printer's port, and
        // a keyboard's display on the keyboard's.
        const bool portNeeded = !models.value(kind).isEmpty() && kind != Kind::BillPrinter
                                && DeviceRegistry::keyboardWordOfDisplay(models.value(kind)).isEmpty();
        // A port is required when a model is chosen, the kind is not the bill printer and the
        // model is not a display built into a keyboard. For example, a chosen scale model with no
        // transport is reported.
        if (portNeeded && port.transport == PortSpec::Transport::None)
            problems << tr("%1: port seçilmedi.").arg(title(kind));
    }

    const QString displayModel = models.value(Kind::CustomerDisplay);
    // A non-empty word means the chosen display sits on a POS keyboard, so the keyboard model must
    // contain that word, compared in upper case.
    const QString keyboardWord = DeviceRegistry::keyboardWordOfDisplay(displayModel);
    // The word appears in the message with only its first letter capitalised.
    if (!keyboardWord.isEmpty() && !models.value(Kind::Keyboard).toUpper().contains(keyboardWord))
        problems << tr("%1: bu gösterge POS klavyesinin üzerindedir; POS klavyesi olarak da %2 seçin.")
                        .arg(title(Kind::CustomerDisplay), keyboardWord.left(1) + keyboardWord.mid(1).toLower());
    // This drawer model opens through the display's port, so that port must be set even when no
    // display model is chosen.
    if (models.value(Kind::CashDrawer) == QLatin1String("CASHDRAWER_IBM_SUREPOS500")
        && ports.value(Kind::CustomerDisplay).transport == PortSpec::Transport::None)
        problems << tr("%1: bu çekmece müşteri göstergesinin portundan açılır; göstergenin portunu girin.")
                        .arg(title(Kind::CashDrawer));

    for (const DisplayLines &texts : DisplayTexts) {
        const QStringList &lines = this->*(texts.lines);
        for (int i = 0; i < lines.size(); ++i) {
            // Length is counted in characters of the typed text, before Turkish folding.
            if (lines.at(i).size() <= DisplayColumns)
                continue;
            // Shows how the line will come out, using the same folding and centring as the live
            // preview on the page.
            const QString shown = Format::centerText(Format::foldTurkish(lines.at(i)), DisplayColumns);
            problems << tr("%1: %2 %3 karakter; gösterge %4 karakter gösterir ve satırı \"%5\" olarak keser. "
                           "Satırı kısaltın.")
                            .arg(title(Kind::CustomerDisplay),
                                 QCoreApplication::translate("DeviceSettings", texts.name).arg(i + 1))
                            .arg(lines.at(i).size())
                            .arg(DisplayColumns)
                            .arg(shown);
        }
    }
    // The prefix is a character code, and anything outside 0 to 255 is refused.
    if (customerCardNoPrefix < 0 || customerCardNoPrefix > MaxCardPrefix)
        problems << tr("%1: müşteri kartı ön eki 0 ile %2 arasında bir karakter kodu olmalı.")
                        .arg(title(Kind::Keyboard))
                        .arg(MaxCardPrefix);
    return problems;
}

bool DeviceSettings::operator==(const DeviceSettings &other) const
{
    // Compares the two options first, then each kind's model and port, then every numbered list.
    // Ports of kinds absent from both maps compare as two defaults.
    if (hwFlowVFD != other.hwFlowVFD || customerCardNoPrefix != other.customerCardNoPrefix)
        return false;
    for (Kind kind : DeviceRegistry::kinds()) {
        if (models.value(kind) != other.models.value(kind) || ports.value(kind) != other.ports.value(kind))
            return false;
    }
    for (const TextList &list : TextLists) {
        if (this->*(list.lines) != other.*(list.lines))
            return false;
    }
    return true;
}
