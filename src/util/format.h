#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <Qt>

class QComboBox;
class QObject;
class QTextCodec;

// Text, number and date helpers shared by the screens, receipts and device drivers.
// Amounts are integers in hundredths of the currency unit (kuruş), quantities in thousandths.
// Amounts and quantities follow the default locale at call time (start-up sets it).
namespace Format {

// ---- codecs and locales ---------------------------------------------------------------------
QTextCodec *printerCodec();   // "IBM-857", the DOS Turkish code page of receipt printers
QTextCodec *latin5Codec();    // "ISO-8859-9"
const QLocale &usLocale();    // English (United States), for dot-separated numbers

// ---- numbers and amounts --------------------------------------------------------------------
// amount / 100 in fixed notation with the default locale's separators; with currency followed by
// a blank and the locale's currency symbol.
QString formatAmount(int amount, bool withCurrency = false, int decimals = 2);
// value / divisor with as many decimals as the divisor has zeros, trailing zeros and a dangling
// decimal separator removed (3456/1000 -> "3,456", 2000/1000 -> "2"). A divisor below 10 has no
// decimals, so nothing is stripped; a divisor below 1 counts as 1.
QString formatQuantity(int value, int divisor = 1000);
// x by the US-English locale ("1,234.50"); without keepGroups the commas are removed; stripZeros
// removes trailing fraction zeros (and a dangling ".").
QString dotNumber(double x, int decimals = 2, bool keepGroups = false, bool stripZeros = false);
// amount without a VAT of rate percent; the amount itself for a zero rate or amount.
double netOfVat(int amount, int rate);
// The same in whole hundredths, rounded to the nearest (halves away from zero) in integer
// arithmetic: the one place where sales round their VAT. 11000 at 10 % -> 10000.
qint64 netOfVatRounded(qint64 amount, int rate);
// a / b rounded to the nearest integer, halves away from zero (b > 0).
qint64 divideRounded(qint64 a, qint64 b);
// a * b / 100 in integer arithmetic (truncated).
qint64 percentage(qint64 a, qint64 b);
int roundToInt(double x);                // nearest integer, halves away from zero
double roundTo(double x, int decimals);  // nearest value with the given number of decimals
QString toHex(qint64 value);             // upper-case hexadecimal digits ("1B")
// The value's hexadecimal digits read as bytes, most significant first: 27 -> 1B, 0x1B40 -> 1B 40.
QByteArray intToBytes(quint32 value);
QByteArray hexToBytes(const QString &hex);   // "1b40" -> 1B 40
QString toBase64(const QString &text);       // Base64 of the UTF-8 bytes

// ---- Turkish words (receipts) ---------------------------------------------------------------
// 1234 -> "binikiyüzotuzdört", 1000000 -> "birmilyon", 2000000000 -> "ikimilyar".
QString numberToWords(quint32 n);
// 12345 -> "yüzyirmiüç TL kırkbeş Kr."; 100 -> "bir TL"; a negative amount starts with "eksi ".
QString amountInWords(int amount);

// ---- text for devices -----------------------------------------------------------------------
QByteArray encodeForPrinter(const QString &text);   // IBM 857
QByteArray encodeLatin5(const QString &text);       // ISO 8859-9
// Turkish letters folded to ASCII. With codePage, Ö ö Ü ü Ç ç become the characters 153, 148, 154,
// 129, 128, 135 (their code page 857 bytes after a Latin-1 conversion), the rest is folded.
QString foldTurkish(const QString &text, bool codePage = false);
// Cut to width, or centred with blanks and padded to exactly width characters.
QString centerText(const QString &text, int width);
QByteArray centerTextBytes(const QString &text, int width);   // the same as Latin-1 bytes
QByteArray centerBytes(const QByteArray &bytes, int width);   // the same on already encoded bytes
// Splits at line feeds, cuts pieces longer than width, pads every line to width, appends to lines.
void wrapLines(const QString &text, int width, QStringList &lines);
QString removePunctuation(const QString &text);
QByteArray toLocal8Bit(const QByteArray &utf8);
QVector<bool> byteToBits(quint8 byte);          // bit 0 first
quint8 bitsToByte(const QVector<bool> &bits);   // bits[0] is bit 0; entries past 8 are ignored

// ---- dates and times (storage "yyyy-MM-dd hh:mm:ss", display "dd/MM/yyyy hh:mm:ss") -----------
QString currentDateTime();          // "yyyy-MM-dd hh:mm:ss"
QString currentDateTimeDisplay();   // "dd/MM/yyyy hh:mm:ss"
QString currentDate();              // "yyyy-MM-dd"
QString currentDateDisplay();       // "dd/MM/yyyy"
// ISO 8601 inputs; an unreadable input gives an empty text. Times with a zone are shown in local time.
QString isoToDisplay(const QString &iso);              // "dd/MM/yyyy hh:mm:ss"
QString isoToStorage(const QString &iso);              // "yyyy-MM-dd hh:mm:ss"
QString dateTimeToStorage(const QDateTime &dateTime);  // "yyyy-MM-dd hh:mm:ss"
QString isoDateToDisplay(const QString &iso);          // first 10 characters -> "dd/MM/yyyy"
QString isoDateNormalized(const QString &iso);         // first 10 characters -> "yyyy-MM-dd"
QString isoDateToCompact(const QString &iso, bool longYear = true);   // "ddMMyyyy" / "ddMMyy"
QString compactToIsoDate(const QString &compact);      // "ddMMyyyy" -> "yyyy-MM-dd"
QString usDateTimeToStorage(const QString &us);        // "MM-dd-yyyy hh:mm:ss" -> storage
// "hh:mm:ss" of a date-time text: characters 12-19 of a long text, else the first 8.
QString timePart(const QString &dateTime);
QString formatDuration(qint64 milliseconds);           // "01:02:03,004"

struct Elapsed
{
    int hours = 0;
    int minutes = 0;
};
// Whole minutes from an ISO 8601 date-time to now (never negative).
Elapsed elapsedSince(const QString &iso);
// "" for an empty or unreadable input, "Just" below a minute, "05'", "01:05", "02".
QString elapsedText(const QString &iso);

// ---- checks and identifiers -----------------------------------------------------------------
bool isValidEan8(const QString &code);
bool isValidEan13(const QString &code);
// Trimmed, without "(", ")", "-", "_" and blanks, the last 10 characters.
QString cleanPhone(const QString &phone);
// "(532) 123 45 67"; an empty number stays empty.
QString formatPhone(const QString &phone);
// The parts before and after the first separator; without one, the whole text and "".
QPair<QString, QString> splitAt(const QString &text, const QString &separator);
// count characters drawn from a fixed 61-character alphabet of letters and digits.
QString randomCode(int count);

// ---- small user-interface helpers -----------------------------------------------------------
void fillSerialSpeeds(QComboBox *combo);   // 1200 ... 115200, text and item data alike
// Selects the first entry whose item data equals data; false (selection unchanged) when none does.
bool selectByData(QComboBox *combo, const QVariant &data);
// Posts a synthetic key press (no text unless given) to target.
void postKeyPress(QObject *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  const QString &text = QString());

} // namespace Format
