/*
 * Formatting and conversion helpers shared across the program. They cover money and quantities,
 * VAT arithmetic, Turkish number words, device text encodings and fixed-width layout, and
 * conversions between ISO, storage and display date forms. They also cover barcode and phone
 * checks and a few combo-box and event helpers. The functions are independent of each other. What
 * they share are the lazily created codecs and locale, the anonymous-namespace parsers that accept
 * both ISO and the blank-separated storage form, and the four fixed date layouts. Amounts are
 * integers in hundredths throughout.
 */
#include "util/format.h"

#include "logging/log.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextCodec>

#include <cmath>
#include <limits>

namespace Format {

namespace {

// Returns the named codec or, failing that, the Latin-1 one; the result can still be null if that
// lookup fails too, which encodeWith handles.
QTextCodec *findCodec(const char *name)
{
    QTextCodec *codec = QTextCodec::codecForName(name);
    if (!codec) {
        // Without ICU the text still goes out, only the Turkish letters become "?".
        VX_ERROR << "Text codec missing:" << name << "- falling back to Latin-1";
        codec = QTextCodec::codecForName("ISO-8859-1");
    }
    return codec;
}

QByteArray encodeWith(QTextCodec *codec, const QString &text)
{
    // With no codec this falls back to toLatin1, where characters outside Latin-1 become '?'.
    return codec ? codec->fromUnicode(text) : text.toLatin1();
}

QString paddedNumber(qint64 value, int digits)
{
    // Zero-pads to at least the given number of places: 7 with 2 gives "07", while 123 with 2
    // stays "123".
    return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0'));
}

// ISO 8601 date-time; the storage form with a blank instead of "T" is read as well.
QDateTime parseIso(const QString &iso)
{
    QString text = iso.trimmed();
    // Turns the blank-separated storage form "yyyy-MM-dd hh:mm:ss" into the T form before parsing;
    // only index 10, just after the date part, is touched.
    if (text.size() > 10 && text.at(10) == QLatin1Char(' '))
        text[10] = QLatin1Char('T');
    QDateTime dateTime = QDateTime::fromString(text, Qt::ISODateWithMs);
    // An invalid result is returned as is; toString on it gives an empty string, which the display
    // and storage conversions pass on.
    if (!dateTime.isValid())
        return dateTime;
    // A time carrying a UTC offset or Z is converted to local time, so every caller works in local
    // time.
    return dateTime.timeSpec() == Qt::LocalTime ? dateTime : dateTime.toLocalTime();
}

QDate parseIsoDate(const QString &iso)
{
    // Only the first ten characters are read, so a full date-time string yields its date.
    return QDate::fromString(iso.trimmed().left(10), Qt::ISODate);
}

const QString kStorageFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString kDisplayFormat = QStringLiteral("dd/MM/yyyy hh:mm:ss");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kDisplayDateFormat = QStringLiteral("dd/MM/yyyy");

bool isValidEan(const QString &code, int length)
{
    // The length and digit checks come first, so the arithmetic below only ever sees '0' to '9'.
    if (code.size() != length)
        return false;
    for (const QChar c : code) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // Weights 3 and 1 alternate leftwards from the digit beside the check digit.
    int sum = 0;
    int weight = 3;
    for (int i = length - 2; i >= 0; --i) {
        sum += (code.at(i).unicode() - '0') * weight;
        // 4 - weight flips 3 to 1 and back.
        weight = 4 - weight;
    }
    // Example "96385074": from the seventh digit leftwards, 7·3 + 0·1 + 5·3 + 8·1 + 3·3 + 6·1 +
    // 9·3 = 86, and (10 - 6) % 10 = 4 matches the last digit.
    return (10 - sum % 10) % 10 == code.at(length - 1).unicode() - '0';
}

} // namespace

// ---- codecs and locales ---------------------------------------------------------------------

QTextCodec *printerCodec()
{
    // Function-local static: looked up once, so a missing codec is logged only on the first call.
    static QTextCodec *const codec = findCodec("IBM-857");
    return codec;
}

QTextCodec *latin5Codec()
{
    static QTextCodec *const codec = findCodec("ISO-8859-9");
    return codec;
}

const QLocale &usLocale()
{
    // A fixed US English locale gives '.' decimals and ',' groups whatever the system locale is.
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// ---- numbers and amounts --------------------------------------------------------------------

QString formatAmount(int amount, bool withCurrency, int decimals)
{
    const QLocale locale;
    // Amounts are in hundredths: 12345 with two decimals gives 123.45 in the default locale's
    // notation; negative decimals count as 0.
    QString text = locale.toString(amount / 100.0, 'f', qMax(0, decimals));
    if (withCurrency) {
        text += QLatin1Char(' ');
        text += locale.currencySymbol();
    }
    return text;
}

QString formatQuantity(int value, int divisor)
{
    const QLocale locale;
    // A divisor below 1 is treated as 1, which avoids division by zero and negative scales.
    if (divisor < 1)
        divisor = 1;
    // As many decimals as the divisor has zeros: 1000 -> 3, 10 -> 1, 1 -> 0.
    int decimals = 0;
    for (int d = divisor; d >= 10; d /= 10)
        ++decimals;
    // Example: 1250 with divisor 1000 gives three decimals, "1.250" in a '.'-decimal locale, then
    // stripped to "1.25"; 2000 gives "2.000", stripped to "2".
    QString text = locale.toString(double(value) / divisor, 'f', decimals);
    // Only fraction digits are stripped: with no decimals a trailing zero is an integral digit.
    if (decimals > 0) {
        const QChar zero = locale.zeroDigit();
        int end = text.size();
        while (end > 0 && text.at(end - 1) == zero)
            --end;
        if (end > 0 && text.at(end - 1) == locale.decimalPoint())
            --end;
        text.truncate(end);
    }
    return text;
}

QString dotNumber(double x, int decimals, bool keepGroups, bool stripZeros)
{
    decimals = qMax(0, decimals);
    // Example: 1234.5 with 2 decimals gives "1,234.50"; without groups it becomes "1234.50", and
    // with stripZeros "1234.5".
    QString text = usLocale().toString(x, 'f', decimals);
    if (!keepGroups)
        text.remove(QLatin1Char(','));
    if (stripZeros && decimals > 0) {
        int end = text.size();
        while (end > 0 && text.at(end - 1) == QLatin1Char('0'))
            --end;
        if (end > 0 && text.at(end - 1) == QLatin1Char('.'))
            --end;
        text.truncate(end);
    }
    return text;
}

double netOfVat(int amount, int rate)
{
    // A zero rate or amount returns the amount unchanged; otherwise it divides by 1 + rate/100, so
    // 118 at 18 gives 100.0.
    if (rate == 0 || amount == 0)
        return amount;
    return amount / (rate / 100.0 + 1.0);
}

qint64 divideRounded(qint64 a, qint64 b)
{
    // For a positive b this rounds to the nearest integer with halves away from zero: 5/2 gives 3
    // and -5/2 gives -3, mirrored through the negated branch.
    const qint64 half = b / 2;
    return a >= 0 ? (a + half) / b : -((-a + half) / b);
}

qint64 netOfVatRounded(qint64 amount, int rate)
{
    if (rate == 0 || amount == 0)
        return amount;
    // Scaled by 100 to stay in integers: 1000 at 18 gives 100000/118 = 847.46, rounded to 847.
    return divideRounded(amount * 100, 100 + rate);
}

qint64 percentage(qint64 a, qint64 b)
{
    // Truncates toward zero: 199 and 10 give 1990/100 = 19.
    return a * b / 100;
}

int roundToInt(double x)
{
    // lround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return int(std::lround(x));
}

double roundTo(double x, int decimals)
{
    // Rounds at the given decimal place through scaling, so 3.14159 with 2 gives 3.14;
    // floating-point scaling can move exact halves.
    const double factor = std::pow(10.0, decimals);
    return std::round(x * factor) / factor;
}

QString toHex(qint64 value)
{
    // Upper-case hex without a prefix: 255 gives "FF".
    return QString::number(value, 16).toUpper();
}

QByteArray intToBytes(quint32 value)
{
    // Pads to an even digit count so that fromHex pairs them: 0xABC becomes "0abc", giving bytes
    // 0x0A 0xBC, and 0 gives one zero byte.
    QByteArray hex = QByteArray::number(value, 16);
    if (hex.size() % 2)
        hex.prepend('0');
    return QByteArray::fromHex(hex);
}

QByteArray hexToBytes(const QString &hex)
{
    return QByteArray::fromHex(hex.toLatin1());
}

QString toBase64(const QString &text)
{
    // The text is UTF-8-encoded before Base64, so non-ASCII letters survive the round trip through
    // fromBase64 and fromUtf8.
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// ---- Turkish words --------------------------------------------------------------------------

QString numberToWords(quint32 n)
{
    // units runs up to ten, so every number from 0 to 10 is a single word.
    static const QString units[] = {
        QString::fromUtf8("sıfır"), QStringLiteral("bir"), QStringLiteral("iki"),
        QString::fromUtf8("üç"), QString::fromUtf8("dört"), QString::fromUtf8("beş"),
        QString::fromUtf8("altı"), QStringLiteral("yedi"), QStringLiteral("sekiz"),
        QStringLiteral("dokuz"), QStringLiteral("on")};
    static const QString tens[] = {
        QString(), QStringLiteral("on"), QStringLiteral("yirmi"), QStringLiteral("otuz"),
        QString::fromUtf8("kırk"), QStringLiteral("elli"), QString::fromUtf8("altmış"),
        QString::fromUtf8("yetmiş"), QStringLiteral("seksen"), QStringLiteral("doksan")};
    struct Scale
    {
        quint64 value;
        QString word;
        bool saysOne;   // "birmilyon", but plain "yüz" and "bin"
    };
    // Ascending order matters: the loop below stops at the first scale larger than n and keeps the
    // one before it.
    static const Scale scales[] = {
        {100, QString::fromUtf8("yüz"), false},
        {1000, QStringLiteral("bin"), false},
        {1000000, QStringLiteral("milyon"), true},
        {1000000000, QStringLiteral("milyar"), true}};

    // Words are joined without blanks: 15 gives "on" + "beş" = "onbeş", and 20 gives "yirmi"
    // alone.
    if (n <= 10)
        return units[n];
    if (n < 100) {
        QString words = tens[n / 10];
        if (n % 10)
            words += numberToWords(n % 10);
        return words;
    }
    // Trace for 2500: yüz fits, bin fits and milyon does not, so the scale is bin, with count 2
    // and rest 500, giving "ikibinbeşyüz".
    const Scale *scale = &scales[0];
    for (const Scale &s : scales) {
        if (n / s.value == 0)
            break;
        scale = &s;
    }
    const quint64 count = n / scale->value;
    const quint64 rest = n % scale->value;
    QString words;
    // A count of 1 is left unsaid for yüz and bin, so 1000 gives "bin", while milyon and milyar
    // say it, so 1000000 gives "birmilyon".
    if (count > 1 || scale->saysOne)
        words += numberToWords(quint32(count));
    words += scale->word;
    if (rest)
        words += numberToWords(quint32(rest));
    return words;
}

QString amountInWords(int amount)
{
    const qint64 value = amount;
    // Widened to 64 bits before negating, so the lowest int still has a positive magnitude.
    const quint64 magnitude = quint64(value < 0 ? -value : value);
    const quint32 lira = quint32(magnitude / 100);
    const quint32 kurus = quint32(magnitude % 100);
    QString words;
    if (value < 0)
        words = QStringLiteral("eksi ");
    // 150 gives "bir TL elli Kr." and -5 gives "eksi sıfır TL beş Kr."; a zero kuruş part is left
    // out, so 0 gives "sıfır TL".
    words += numberToWords(lira) + QStringLiteral(" TL");
    if (kurus >= 1)
        words += QLatin1Char(' ') + numberToWords(kurus) + QStringLiteral(" Kr.");
    return words;
}

// ---- text for devices -----------------------------------------------------------------------

QByteArray encodeForPrinter(const QString &text)
{
    return encodeWith(printerCodec(), text);
}

QByteArray encodeLatin5(const QString &text)
{
    return encodeWith(latin5Codec(), text);
}

QString foldTurkish(const QString &text, bool codePage)
{
    // With codePage set, Ö, ö, Ü, ü, Ç and ç get fixed code values instead of ASCII; Ş, ş, İ, ı, Ğ
    // and ğ become ASCII letters either way, and every other character stays as it is.
    QString result = text;
    for (QChar &c : result) {
        switch (c.unicode()) {
        case 0x00D6: c = codePage ? QChar(153) : QLatin1Char('O'); break;   // Ö
        case 0x00F6: c = codePage ? QChar(148) : QLatin1Char('o'); break;   // ö
        case 0x00DC: c = codePage ? QChar(154) : QLatin1Char('U'); break;   // Ü
        case 0x00FC: c = codePage ? QChar(129) : QLatin1Char('u'); break;   // ü
        case 0x00C7: c = codePage ? QChar(128) : QLatin1Char('C'); break;   // Ç
        case 0x00E7: c = codePage ? QChar(135) : QLatin1Char('c'); break;   // ç
        case 0x015E: c = QLatin1Char('S'); break;   // Ş
        case 0x015F: c = QLatin1Char('s'); break;   // ş
        case 0x0130: c = QLatin1Char('I'); break;   // İ
        case 0x0131: c = QLatin1Char('i'); break;   // ı
        case 0x011E: c = QLatin1Char('G'); break;   // Ğ
        case 0x011F: c = QLatin1Char('g'); break;   // ğ
        default: break;
        }
    }
    return result;
}

QString centerText(const QString &text, int width)
{
    // A width of zero or less gives an empty string, and a text as long as the width or longer is
    // cut to it.
    if (width <= 0)
        return QString();
    if (text.size() >= width)
        return text.left(width);
    QString result;
    result.reserve(width);
    // The odd blank goes to the right: "ab" in width 7 gets 2 blanks before it and 3 after.
    result.fill(QLatin1Char(' '), (width - text.size()) / 2);
    result += text;
    result += QString(width - result.size(), QLatin1Char(' '));
    return result;
}

QByteArray centerTextBytes(const QString &text, int width)
{
    // Centres first and encodes afterwards, so the padding counts characters, not bytes.
    return centerText(text, width).toLatin1();
}

QByteArray centerBytes(const QByteArray &bytes, int width)
{
    if (width <= 0)
        return QByteArray();
    if (bytes.size() >= width)
        return bytes.left(width);
    // The same split as centerText, counted in bytes.
    QByteArray result((width - bytes.size()) / 2, ' ');
    result += bytes;
    result += QByteArray(width - result.size(), ' ');
    return result;
}

void wrapLines(const QString &text, int width, QStringList &lines)
{
    // Appends to lines without clearing it; each '\n' piece is wrapped separately, and an empty
    // piece becomes a line of blanks.
    const QStringList pieces = text.split(QLatin1Char('\n'));
    for (QString piece : pieces) {
        // A CR-LF text must not leave carriage returns in fixed-width lines.
        if (piece.endsWith(QLatin1Char('\r')))
            piece.chop(1);
        if (width <= 0) {
            lines << piece;
            continue;
        }
        int from = 0;
        // Hard cuts with no word breaks: "abcdefg" in width 3 gives "abc", "def" and "g  ".
        while (piece.size() - from > width) {
            lines << piece.mid(from, width);
            from += width;
        }
        lines << piece.mid(from).leftJustified(width, QLatin1Char(' '));
    }
}

QString removePunctuation(const QString &text)
{
    static const QRegularExpression punctuation(
        QString::fromUtf8("[-`~!@#$%^&*()_—+=|:;<>«»,.?/{}'\"\\[\\]\\\\]"));
    QString result = text;
    result.remove(punctuation);
    return result;
}

QByteArray toLocal8Bit(const QByteArray &utf8)
{
    // Decodes the bytes as UTF-8 and re-encodes them in the local 8-bit encoding.
    return QString::fromUtf8(utf8).toLocal8Bit();
}

QVector<bool> byteToBits(quint8 byte)
{
    QVector<bool> bits(8);
    // Index 0 is the least significant bit: 5 gives true, false, true, followed by five false.
    for (int i = 0; i < 8; ++i)
        bits[i] = (byte >> i) & 1;
    return bits;
}

quint8 bitsToByte(const QVector<bool> &bits)
{
    quint8 byte = 0;
    // Reads at most eight entries; missing high bits count as 0, so {true, true} gives 3.
    for (int i = 0; i < qMin(8, bits.size()); ++i) {
        if (bits.at(i))
            byte |= quint8(1u << i);
    }
    return byte;
}

// ---- dates and times ------------------------------------------------------------------------

QString currentDateTime()
{
    return QDateTime::currentDateTime().toString(kStorageFormat);
}

QString currentDateTimeDisplay()
{
    return QDateTime::currentDateTime().toString(kDisplayFormat);
}

QString currentDate()
{
    return QDate::currentDate().toString(kDateFormat);
}

QString currentDateDisplay()
{
    return QDate::currentDate().toString(kDisplayDateFormat);
}

QString isoToDisplay(const QString &iso)
{
    // Unparsable input gives an empty string, since toString on an invalid date-time is empty.
    return parseIso(iso).toString(kDisplayFormat);
}

QString isoToStorage(const QString &iso)
{
    return parseIso(iso).toString(kStorageFormat);
}

QString dateTimeToStorage(const QDateTime &dateTime)
{
    return dateTime.toString(kStorageFormat);
}

QString isoDateToDisplay(const QString &iso)
{
    return parseIsoDate(iso).toString(kDisplayDateFormat);
}

QString isoDateNormalized(const QString &iso)
{
    return parseIsoDate(iso).toString(kDateFormat);
}

QString isoDateToCompact(const QString &iso, bool longYear)
{
    // The short form keeps only the last two digits of the year.
    return parseIsoDate(iso).toString(longYear ? QStringLiteral("ddMMyyyy")
                                               : QStringLiteral("ddMMyy"));
}

QString compactToIsoDate(const QString &compact)
{
    // Accepts only the eight-digit ddMMyyyy form; anything else yields an empty string.
    return QDate::fromString(compact.trimmed(), QStringLiteral("ddMMyyyy")).toString(kDateFormat);
}

QString usDateTimeToStorage(const QString &us)
{
    // Reads the month-first, dash-separated form and rewrites it in storage form; unparsable input
    // yields an empty string.
    return QDateTime::fromString(us.trimmed(), QStringLiteral("MM-dd-yyyy hh:mm:ss"))
        .toString(kStorageFormat);
}

QString timePart(const QString &dateTime)
{
    // A string longer than 18 characters is taken to be in storage form, where the time is the
    // eight characters from index 11; a shorter string is taken to start with the time.
    return dateTime.size() > 18 ? dateTime.mid(11, 8) : dateTime.left(8);
}

QString formatDuration(qint64 milliseconds)
{
    const bool negative = milliseconds < 0;
    // Negates in unsigned arithmetic, so even the lowest qint64 gets its magnitude without
    // overflow.
    const quint64 ms = negative ? quint64(0) - quint64(milliseconds) : quint64(milliseconds);
    const qint64 hours = qint64(ms / 3600000);
    const qint64 minutes = qint64(ms / 60000 % 60);
    const qint64 seconds = qint64(ms / 1000 % 60);
    const qint64 rest = qint64(ms % 1000);
    // 3723004 ms gives 1 hour, 2 minutes, 3 seconds and 4 ms, shown as "01:02:03,004"; hours are
    // not wrapped at 24.
    return (negative ? QStringLiteral("-") : QString()) + paddedNumber(hours, 2)
        + QLatin1Char(':') + paddedNumber(minutes, 2) + QLatin1Char(':')
        + paddedNumber(seconds, 2) + QLatin1Char(',') + paddedNumber(rest, 3);
}

Elapsed elapsedSince(const QString &iso)
{
    Elapsed elapsed;
    const QDateTime since = parseIso(iso);
    if (!since.isValid())
        return elapsed;
    // A start in the future (clock set back) counts as just now.
    const qint64 minutes = qMax<qint64>(0, since.secsTo(QDateTime::currentDateTime()) / 60);
    // Hours are clamped to the int range; the minutes are always below 60.
    elapsed.hours = int(qMin<qint64>(minutes / 60, std::numeric_limits<int>::max()));
    elapsed.minutes = int(minutes % 60);
    return elapsed;
}

QString elapsedText(const QString &iso)
{
    // Blank or unparsable input gives an empty text.
    if (iso.trimmed().isEmpty() || !parseIso(iso).isValid())
        return QString();
    const Elapsed elapsed = elapsedSince(iso);
    if (elapsed.hours == 0 && elapsed.minutes == 0)
        return QCoreApplication::translate("Format", "Just");
    QString text;
    // 5 minutes gives "05'", 2 hours gives "02", and 1 hour 30 minutes gives "01:30"; the
    // apostrophe marks minutes shown alone or after a whole hour count of zero.
    if (elapsed.hours >= 1)
        text = paddedNumber(elapsed.hours, 2);
    if (elapsed.minutes >= 1) {
        if (!text.isEmpty())
            text += QLatin1Char(':');
        text += paddedNumber(elapsed.minutes, 2);
    }
    if (elapsed.hours == 0)
        text += QLatin1Char('\'');
    return text;
}

// ---- checks and identifiers -----------------------------------------------------------------

bool isValidEan8(const QString &code)
{
    return isValidEan(code, 8);
}

bool isValidEan13(const QString &code)
{
    return isValidEan(code, 13);
}

QString cleanPhone(const QString &phone)
{
    QString digits = phone.trimmed();
    // Removes parentheses, hyphens, underscores and whitespace, then keeps at most the last ten
    // characters.
    digits.remove(QRegularExpression(QStringLiteral("[()\\-_\\s]")));
    return digits.right(10);
}

QString formatPhone(const QString &phone)
{
    const QString digits = cleanPhone(phone);
    if (digits.isEmpty())
        return QString();
    // A number still being typed shows only the groups it has.
    QString text = QLatin1Char('(') + digits.left(3) + QLatin1Char(')');
    // Start and length pairs within the ten digits, after the three-digit group in parentheses.
    const int groups[][2] = {{3, 3}, {6, 2}, {8, 2}};
    for (const auto &group : groups) {
        const QString part = digits.mid(group[0], group[1]);
        if (part.isEmpty())
            break;
        // "1234567890" gives "(123) 456 78 90", while "12345" gives "(123) 45".
        text += QLatin1Char(' ') + part;
    }
    return text;
}

QPair<QString, QString> splitAt(const QString &text, const QString &separator)
{
    // An empty separator is treated as not found, so the whole text comes back with an empty
    // second part.
    const int at = separator.isEmpty() ? -1 : text.indexOf(separator);
    if (at < 0)
        return qMakePair(text, QString());
    // Splits at the first occurrence only: "a=b=c" at "=" gives "a" and "b=c".
    return qMakePair(text.left(at), text.mid(at + separator.size()));
}

QString randomCode(int count)
{
    static const QString alphabet =
        QStringLiteral("AaBbCcDdEeFfGgHhIJjKkLlMmNnOoPpQqRrSsTtUuVvYyWwXxZz0123456789");
    // The same millisecond value scales every draw of one call.
    const quint32 t = quint32(QDateTime::currentMSecsSinceEpoch());
    QString code;
    code.reserve(qMax(0, count));
    for (int i = 0; i < count; ++i) {
        const quint32 r = QRandomGenerator::global()->generate();
        // Unsigned multiply: the 32-bit product wraps instead of overflowing.
        const qint32 product = qint32(t * r);
        // In C++ the remainder of a negative product is negative, so qAbs maps it back into the
        // alphabet's index range.
        code += alphabet.at(qAbs(product % alphabet.size()));
    }
    return code;
}

// ---- small user-interface helpers -----------------------------------------------------------

void fillSerialSpeeds(QComboBox *combo)
{
    if (!combo)
        return;
    static const char *const speeds[] = {"1200", "2400", "4800", "9600",
                                         "19200", "38400", "57600", "115200"};
    // Replaces any existing items.
    combo->clear();
    for (const char *speed : speeds)
        combo->addItem(QLatin1String(speed), QString::fromLatin1(speed));
}

bool selectByData(QComboBox *combo, const QVariant &data)
{
    if (!combo)
        return false;
    int index = combo->findData(data);
    if (index < 0 && data.isValid()) {
        // Settings hand back speeds and codes as text or as numbers: compare as text too.
        const QString wanted = data.toString();
        // Compares each item's data as text and stops at the first match, so 9600 passed as a
        // number still finds the item stored as "9600".
        for (int i = 0; i < combo->count() && index < 0; ++i) {
            if (combo->itemData(i).toString() == wanted)
                index = i;
        }
    }
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

void postKeyPress(QObject *target, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (!target)
        return;
    // Posted, not sent: the event loop delivers the key press later and takes ownership of the
    // event.
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
}

} // namespace Format
