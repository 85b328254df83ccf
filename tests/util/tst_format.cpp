/*
 * Qt Test cases for the Format helpers: money and quantity text, Turkish number words, printer
 * encodings and letter folding, padding and wrapping, byte and hex conversion, date and
 * elapsed-time text, EAN checks, phone numbers, random codes and two widget helpers. Most checks
 * are table driven, where each _data slot adds rows and the slot of the same name fetches one row
 * and compares a single Format call with it. initTestCase fixes the time zone and the default
 * locale for the whole run, and cleanup puts the locale back after each test, because
 * formatQuantity changes it row by row.
 */
#include "util/format.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <climits>
#include <ctime>
#include <functional>

namespace {

// The source literals hold Turkish letters as UTF-8, so reading them with fromUtf8 gives the right
// expected QStrings.
QString u8(const char *text) { return QString::fromUtf8(text); }

// The Turkish locale writes a decimal comma and a dot between groups, and the US locale does the
// opposite, so the formatQuantity rows can tell whether the locale's own separators are used.
const QLocale kTurkish(QLocale::Turkish, QLocale::Turkey);
const QLocale kUsEnglish(QLocale::English, QLocale::UnitedStates);

// ISO text of now shifted by the given seconds, in local time or UTC ("...Z").
QString isoFromNow(qint64 seconds, bool utc = false)
{
    // A negative number of seconds gives a past time. With utc set, the text is in UTC and ends in
    // "Z", so the code under test must convert it back to local time.
    const QDateTime now = QDateTime::currentDateTime().addSecs(seconds);
    return (utc ? now.toUTC() : now).toString(Qt::ISODate);
}

// One recorded key event. postKeyPress compares its fields one by one.
struct KeyPress
{
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// Records the key presses posted to it.
class KeyRecorder : public QObject
{
public:
    QList<KeyPress> presses;

protected:
    // Key presses are stored and accepted by returning true. Every other event goes to QObject as
    // usual.
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(e);
            presses << KeyPress{key->key(), key->modifiers(), key->text()};
            return true;
        }
        return QObject::event(e);
    }
};

} // namespace

// QtTest runs the slots in the order they are declared, and feeds each _data table row by row into
// the slot of the same name.
class TestFormat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void formatAmount_data();
    void formatAmount();
    void formatQuantity_data();
    void formatQuantity();
    void dotNumber_data();
    void dotNumber();
    void arithmetic();

    void numberToWords_data();
    void numberToWords();
    void amountInWords_data();
    void amountInWords();

    void encodings_data();
    void encodings();
    void foldTurkish_data();
    void foldTurkish();
    void centerText_data();
    void centerText();
    void centerBytes();
    void wrapLines_data();
    void wrapLines();
    void removePunctuation();
    void bits();

    void intToBytes_data();
    void intToBytes();
    void hexAndBase64();

    void dateConversions_data();
    void dateConversions();
    void currentDates();
    void formatDuration_data();
    void formatDuration();
    void elapsedText_data();
    void elapsedText();
    void elapsedSince();

    void ean_data();
    void ean();
    void phones_data();
    void phones();
    void splitAt_data();
    void splitAt();
    void randomCode();

    void serialSpeedCombo();
    void postKeyPress();
};

void TestFormat::initTestCase()
{
    // A zone away from UTC, so times given in UTC must really be converted.
    qputenv("TZ", "Europe/Istanbul");
    // tzset makes the C runtime read TZ again, so local time is Istanbul time for this process.
    // The UTC and offset rows below expect three hours added.
    tzset();
    // Turkish is the default locale, so the amounts come out with a decimal comma and dot groups.
    QLocale::setDefault(kTurkish);
}

void TestFormat::cleanup()
{
    // cleanup runs after every test function. formatQuantity sets a per-row locale, so restoring
    // Turkish here keeps the later tests on Turkish separators.
    QLocale::setDefault(kTurkish);
}

// ---- numbers --------------------------------------------------------------------------------

void TestFormat::formatAmount_data()
{
    // The amount is in hundredths: 12345 becomes 123,45, and with currency set it gains " ₺".
    QTest::addColumn<int>("amount");
    QTest::addColumn<bool>("currency");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << 12345 << false << 2 << "123,45";
    QTest::newRow("currency") << 12345 << true << 2 << u8("123,45 ₺");
    QTest::newRow("zero") << 0 << false << 2 << "0,00";
    QTest::newRow("kurus only") << 5 << false << 2 << "0,05";
    QTest::newRow("negative") << -12345 << false << 2 << "-123,45";
    QTest::newRow("groups") << 123456789 << false << 2 << "1.234.567,89";
    // INT_MAX 2147483647 / 100 gives 21.474.836,47. INT_MIN gives ,48, so the magnitude of the
    // most negative int is formed without overflow.
    QTest::newRow("int max") << INT_MAX << true << 2 << u8("21.474.836,47 ₺");
    QTest::newRow("int min") << INT_MIN << false << 2 << "-21.474.836,48";
    // decimals changes only the digits shown and not the divisor. 12300 is still divided by 100,
    // giving 123, and three decimals pad it to 123,450.
    QTest::newRow("no decimals") << 12300 << false << 0 << "123";
    QTest::newRow("three decimals") << 12345 << false << 3 << "123,450";
}

void TestFormat::formatAmount()
{
    QFETCH(int, amount);
    QFETCH(bool, currency);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(Format::formatAmount(amount, currency, decimals), expected);
}

void TestFormat::formatQuantity_data()
{
    // The value is divided by divisor and shown in the default locale with trailing fraction zeros
    // dropped: 1500/1000 = 1.5 gives "1,5".
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QString>("expected");

    QTest::newRow("three decimals") << kTurkish << 3456 << 1000 << "3,456";
    QTest::newRow("one decimal") << kTurkish << 1500 << 1000 << "1,5";
    QTest::newRow("whole") << kTurkish << 2000 << 1000 << "2";
    QTest::newRow("zero") << kTurkish << 0 << 1000 << "0";
    QTest::newRow("thousandth") << kTurkish << 1 << 1000 << "0,001";
    QTest::newRow("negative") << kTurkish << -1500 << 1000 << "-1,5";
    // The group separator "." must survive while the fraction is stripped.
    QTest::newRow("grouped whole") << kTurkish << 1000000 << 1000 << "1.000";
    // 1234500/1000 = 1234.5 gives "1.234,5": the group dot stays while the zeros after the 5 go.
    QTest::newRow("grouped fraction") << kTurkish << 1234500 << 1000 << "1.234,5";
    QTest::newRow("divisor 10") << kTurkish << 150 << 10 << "15";
    QTest::newRow("divisor 100") << kTurkish << 1050 << 100 << "10,5";
    // Without decimals nothing is stripped: the zeros are integral digits.
    QTest::newRow("divisor 1 keeps zeros") << kTurkish << 100 << 1 << "100";
    QTest::newRow("divisor 1 grouped") << kTurkish << 20000 << 1 << "20.000";
    // A divisor of 0 behaves like 1, so 70 is shown as is rather than causing a division by zero.
    QTest::newRow("divisor 0 counts as 1") << kTurkish << 70 << 0 << "70";
    // In US English 3456/1000 shows as "3.456", with the dot as the decimal mark, and 1000000/1000
    // as "1,000". Stripping must therefore follow the locale's decimal point and not a fixed
    // character.
    QTest::newRow("us three decimals") << kUsEnglish << 3456 << 1000 << "3.456";
    QTest::newRow("us grouped whole") << kUsEnglish << 1000000 << 1000 << "1,000";
    QTest::newRow("us divisor 1") << kUsEnglish << 10 << 1 << "10";
}

void TestFormat::formatQuantity()
{
    QFETCH(QLocale, locale);
    QFETCH(int, value);
    QFETCH(int, divisor);
    QFETCH(QString, expected);
    // formatQuantity reads the default locale, so each row sets its own locale. cleanup restores
    // Turkish afterwards.
    QLocale::setDefault(locale);
    QCOMPARE(Format::formatQuantity(value, divisor), expected);
}

void TestFormat::dotNumber_data()
{
    // dotNumber always writes a dot decimal mark and comma groups. keepGroups and stripZeros
    // switch the grouping and the trailing zero removal.
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("keepGroups");
    QTest::addColumn<bool>("stripZeros");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << 1234.5 << 2 << false << false << "1234.50";
    QTest::newRow("groups kept") << 1234.5 << 2 << true << false << "1,234.50";
    QTest::newRow("zeros stripped") << 1234.5 << 2 << false << true << "1234.5";
    // 12.0 with three decimals is "12.000", and stripping removes the zeros and the dot, leaving
    // "12".
    QTest::newRow("whole stripped") << 12.0 << 3 << false << true << "12";
    QTest::newRow("no decimals keeps zeros") << 100.0 << 0 << false << true << "100";
    QTest::newRow("negative") << -0.25 << 2 << false << false << "-0.25";
    // The Turkish default locale must not leak into it.
    QTest::newRow("millions") << 1234567.891 << 2 << true << false << "1,234,567.89";
}

void TestFormat::dotNumber()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, keepGroups);
    QFETCH(bool, stripZeros);
    QFETCH(QString, expected);
    QCOMPARE(Format::dotNumber(value, decimals, keepGroups, stripZeros), expected);
}

void TestFormat::arithmetic()
{
    // A rate below 100 must not vanish in integer division.
    QCOMPARE(Format::netOfVat(11800, 18), 10000.0);
    // netOfVat(gross, rate) = gross * 100 / (100 + rate): 11800*100/118 = 10000 and 101*100/101 =
    // 100. A rate of 0 returns the gross, and a gross of 0 stays 0.
    QCOMPARE(Format::netOfVat(101, 1), 100.0);
    QCOMPARE(Format::netOfVat(500, 0), 500.0);
    QCOMPARE(Format::netOfVat(0, 18), 0.0);

    // percentage takes rate percent of the value: 250*18/100 = 45, and the negative value mirrors
    // it to -45. 2000000000*50 = 100000000000 needs more than 32 bits before the division.
    QCOMPARE(Format::percentage(250, 18), qint64(45));
    QCOMPARE(Format::percentage(-250, 18), qint64(-45));
    QCOMPARE(Format::percentage(2000000000, 50), qint64(1000000000));   // no 32-bit overflow

    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, while 2.49 gives 2.
    QCOMPARE(Format::roundToInt(2.5), 3);
    QCOMPARE(Format::roundToInt(-2.5), -3);
    QCOMPARE(Format::roundToInt(2.49), 2);
    // roundTo keeps the given number of decimals with the same rounding: 1.23456 to 3 gives 1.235,
    // and 1234.5 to 0 gives 1235.
    QCOMPARE(Format::roundTo(1.23456, 3), 1.235);
    QCOMPARE(Format::roundTo(1234.5, 0), 1235.0);
}

// ---- words ----------------------------------------------------------------------------------

void TestFormat::numberToWords_data()
{
    // The Turkish words are joined with no spaces between them.
    QTest::addColumn<quint32>("n");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0") << 0u << u8("sıfır");
    QTest::newRow("1") << 1u << "bir";
    QTest::newRow("10") << 10u << "on";
    QTest::newRow("11") << 11u << "onbir";
    QTest::newRow("23") << 23u << u8("yirmiüç");
    QTest::newRow("90") << 90u << "doksan";
    QTest::newRow("99") << 99u << "doksandokuz";
    // One hundred and one thousand are bare "yüz" and "bin", while a million and a milliard keep
    // "bir" in front (the 1000000 and 1000000000 rows).
    QTest::newRow("100") << 100u << u8("yüz");
    QTest::newRow("101") << 101u << u8("yüzbir");
    QTest::newRow("250") << 250u << u8("ikiyüzelli");
    QTest::newRow("1000") << 1000u << "bin";
    QTest::newRow("1001") << 1001u << "binbir";
    QTest::newRow("1100") << 1100u << u8("binyüz");
    QTest::newRow("2500") << 2500u << u8("ikibinbeşyüz");
    QTest::newRow("15000") << 15000u << u8("onbeşbin");
    // In 101000 the thousands group 101 reads "yüzbir" before "bin", so the bare "bin" form
    // applies only when that group is exactly one.
    QTest::newRow("101000") << 101000u << u8("yüzbirbin");
    QTest::newRow("123456") << 123456u << u8("yüzyirmiüçbindörtyüzellialtı");
    QTest::newRow("999999") << 999999u << u8("dokuzyüzdoksandokuzbindokuzyüzdoksandokuz");
    QTest::newRow("1000000") << 1000000u << "birmilyon";
    QTest::newRow("1001000") << 1001000u << "birmilyonbin";
    QTest::newRow("2000000") << 2000000u << "ikimilyon";
    QTest::newRow("100000000") << 100000000u << u8("yüzmilyon");
    QTest::newRow("1000000000") << 1000000000u << "birmilyar";
    QTest::newRow("1000000001") << 1000000001u << "birmilyarbir";
    QTest::newRow("2000000000") << 2000000000u << "ikimilyar";
    // 4294967295 is the largest quint32, so this row exercises every group from milyar down to the
    // units.
    QTest::newRow("uint max") << 4294967295u
                              << u8("dörtmilyarikiyüzdoksandörtmilyondokuzyüzaltmışyedibin"
                                    "ikiyüzdoksanbeş");
}

void TestFormat::numberToWords()
{
    QFETCH(quint32, n);
    QFETCH(QString, expected);
    QCOMPARE(Format::numberToWords(n), expected);
}

void TestFormat::amountInWords_data()
{
    // The amount is in kuruş. The lira part in words is followed by "TL", and a kuruş part with
    // "Kr." is added only when it is not zero.
    QTest::addColumn<int>("amount");
    QTest::addColumn<QString>("expected");

    QTest::newRow("lira and kurus") << 12345 << u8("yüzyirmiüç TL kırkbeş Kr.");
    QTest::newRow("one lira") << 100 << "bir TL";
    QTest::newRow("zero") << 0 << u8("sıfır TL");
    // Five kuruş still spells the zero lira part as "sıfır TL".
    QTest::newRow("kurus only") << 5 << u8("sıfır TL beş Kr.");
    QTest::newRow("million") << 100000000 << "birmilyon TL";
    QTest::newRow("int max") << INT_MAX
                             << u8("yirmibirmilyondörtyüzyetmişdörtbinsekizyüzotuzaltı TL kırkyedi Kr.");
    // -250 gets the "eksi" prefix and then reads as 2 TL 50 Kr.
    QTest::newRow("negative") << -250 << u8("eksi iki TL elli Kr.");
    // INT_MIN has the magnitude 2147483648, which is 21474836 TL and 48 Kr., so the sign is
    // removed without overflow.
    QTest::newRow("int min") << INT_MIN
                             << u8("eksi yirmibirmilyondörtyüzyetmişdörtbinsekizyüzotuzaltı TL "
                                   "kırksekiz Kr.");
}

void TestFormat::amountInWords()
{
    QFETCH(int, amount);
    QFETCH(QString, expected);
    QCOMPARE(Format::amountInWords(amount), expected);
}

// ---- device texts ---------------------------------------------------------------------------

void TestFormat::encodings_data()
{
    // Each row gives the expected bytes of the same text from two encoders, encodeForPrinter and
    // encodeLatin5.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("ibm857");
    QTest::addColumn<QByteArray>("latin5");

    // Plain ASCII passes through both encoders unchanged.
    QTest::newRow("ascii") << "Cay 12,50" << QByteArray("Cay 12,50") << QByteArray("Cay 12,50");
    QTest::newRow("upper") << u8("ÖÜÇŞİĞ") << QByteArray::fromHex("999a809e98a6")
                           << QByteArray::fromHex("d6dcc7deddd0");
    QTest::newRow("lower") << u8("öüçşığ") << QByteArray::fromHex("9481879f8da7")
                           << QByteArray::fromHex("f6fce7fefdf0");
}

void TestFormat::encodings()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, ibm857);
    QFETCH(QByteArray, latin5);
    QCOMPARE(Format::encodeForPrinter(text), ibm857);
    QCOMPARE(Format::encodeLatin5(text), latin5);
}

void TestFormat::foldTurkish_data()
{
    // With codePage off, each Turkish letter folds to its plain ASCII base. With it on, some
    // letters become single printer code page characters instead.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("codePage");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ascii mode") << u8("Şişli Ağaç") << false << "Sisli Agac";
    QTest::newRow("all letters") << u8("ÖöÜüÇçŞşİıĞğ") << false << "OoUuCcSsIiGg";
    // Letters outside the Turkish set, such as é, are left alone.
    QTest::newRow("untouched") << u8("Kola 1L é") << false << u8("Kola 1L é");
    // The expected code page text is built from six code points for ÖöÜüÇç, while ŞşİıĞğ still
    // fold to ASCII.
    QString codePage;
    for (int code : {153, 148, 154, 129, 128, 135})
        codePage += QChar(code);
    QTest::newRow("code page") << u8("ÖöÜüÇçŞşİıĞğ") << true << codePage + "SsIiGg";
    // In "Süt Çayı" the ü and Ç become code page characters and ı folds to i.
    QTest::newRow("code page text") << u8("Süt Çayı") << true
                                    << QString("S") + QChar(129) + "t " + QChar(128) + "ayi";
}

void TestFormat::foldTurkish()
{
    QFETCH(QString, text);
    QFETCH(bool, codePage);
    QFETCH(QString, expected);
    const QString folded = Format::foldTurkish(text, codePage);
    QCOMPARE(folded, expected);
    if (codePage) {
        // The folded letters give the same bytes as the printer code page for Ö Ü Ç.
        const QString kept = u8("ÖöÜüÇç");
        // toLatin1 turns each code point below 256 into one byte, so this ties the folded
        // characters to the bytes encodeForPrinter produces.
        QCOMPARE(Format::foldTurkish(kept, true).toLatin1(), Format::encodeForPrinter(kept));
    }
}

void TestFormat::centerText_data()
{
    // The gap around the text is split with the smaller half on the left.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");

    QTest::newRow("even") << "AB" << 6 << "  AB  ";
    // "ABC" in width 6 leaves a gap of 3: one space on the left and two on the right.
    QTest::newRow("odd gap") << "ABC" << 6 << " ABC  ";
    QTest::newRow("exact") << "ABCDEF" << 6 << "ABCDEF";
    // Text longer than the width keeps only its first width characters and gets no padding.
    QTest::newRow("longer is cut") << "ABCDEFGH" << 6 << "ABCDEF";
    QTest::newRow("empty") << "" << 4 << "    ";
    // A zero or negative width gives an empty string and not a negative-length pad.
    QTest::newRow("zero width") << "AB" << 0 << "";
    QTest::newRow("negative width") << "AB" << -3 << "";
    QTest::newRow("turkish") << u8("Çay") << 7 << u8("  Çay  ");
}

void TestFormat::centerText()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(Format::centerText(text, width), expected);
    // centerTextBytes must give the same layout as bytes. toLatin1 of the expected text fits the
    // Turkish row because Ç exists in Latin-1.
    QCOMPARE(Format::centerTextBytes(text, width), expected.toLatin1());
}

void TestFormat::centerBytes()
{
    // Already encoded printer text keeps its code page bytes.
    QCOMPARE(Format::centerBytes(Format::encodeForPrinter(u8("Çay")), 7), QByteArray("  \x80" "ay  "));
    // Over-long byte input is cut to the width, and an empty array becomes width spaces.
    QCOMPARE(Format::centerBytes("ABCDEFGH", 6), QByteArray("ABCDEF"));
    QCOMPARE(Format::centerBytes(QByteArray(), 3), QByteArray("   "));
}

void TestFormat::wrapLines_data()
{
    // The text is split at line feeds, each line is cut into pieces of width characters, and a
    // last piece that is too short is padded with spaces.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("padded") << "abc" << 5 << QStringList{"abc  "};
    QTest::newRow("cut") << "abcdefgh" << 3 << QStringList{"abc", "def", "gh "};
    // A length that divides evenly adds no trailing blank line.
    QTest::newRow("exact multiple") << "abcdef" << 3 << QStringList{"abc", "def"};
    QTest::newRow("line feeds") << "ab\ncdefg" << 3 << QStringList{"ab ", "cde", "fg "};
    // An empty line between two line feeds is kept as a line of width spaces.
    QTest::newRow("empty line kept") << "a\n\nb" << 2 << QStringList{"a ", "  ", "b "};
    // A carriage return before a line feed is dropped and not counted as a character.
    QTest::newRow("crlf") << "a\r\nb" << 2 << QStringList{"a ", "b "};
    // Empty text still yields one padded line.
    QTest::newRow("empty") << "" << 2 << QStringList{"  "};
}

void TestFormat::wrapLines()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QStringList, expected);
    // The list is filled beforehand, so the comparison shows that wrapLines appends and leaves the
    // earlier entries in place.
    QStringList lines{"earlier"};
    Format::wrapLines(text, width, lines);
    QCOMPARE(lines, QStringList{"earlier"} + expected);
}

void TestFormat::removePunctuation()
{
    // ASCII punctuation, the em dash and the guillemets are removed, and only letters and digits
    // remain.
    QCOMPARE(Format::removePunctuation(
                 u8("a-b`c~d!e@f#g$h%i^j&k*l(m)n_o—p+q=r|s:t;u<v>w«x»y,z.1?2/3{4}5'6\"7[8]9\\0")),
             u8("abcdefghijklmnopqrstuvwxyz1234567890"));
    // Spaces and Turkish letters survive, while the parentheses and the final period go.
    QCOMPARE(Format::removePunctuation(u8("Şiş kebap (acılı).")), u8("Şiş kebap acılı"));
}

void TestFormat::bits()
{
    // byteToBits returns eight flags, least significant bit first: 0x05 sets indexes 0 and 2, and
    // 0x80 sets the last one.
    QCOMPARE(Format::byteToBits(0x05), (QVector<bool>{true, false, true, false, false, false, false, false}));
    QCOMPARE(Format::byteToBits(0x80).last(), true);
    // Every byte value survives the round trip through bits and back.
    for (int value = 0; value < 256; ++value)
        QCOMPARE(Format::bitsToByte(Format::byteToBits(quint8(value))), quint8(value));
    // A shorter vector fills the low bits, so {true, true} gives 3.
    QCOMPARE(Format::bitsToByte({true, true}), quint8(3));
}

// ---- bytes ----------------------------------------------------------------------------------

void TestFormat::intToBytes_data()
{
    // The value comes out big-endian in as few whole bytes as it needs, and zero still gives one
    // byte.
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("escape") << 27u << QByteArray::fromHex("1b");
    QTest::newRow("zero") << 0u << QByteArray::fromHex("00");
    QTest::newRow("255") << 255u << QByteArray::fromHex("ff");
    QTest::newRow("two bytes") << 0x1B40u << QByteArray::fromHex("1b40");
    // 0x123 needs nine bits, so it takes two bytes with the high byte 0x01.
    QTest::newRow("odd digits") << 0x123u << QByteArray::fromHex("0123");
    QTest::newRow("256") << 256u << QByteArray::fromHex("0100");
    QTest::newRow("four bytes") << 0xFFFFFFFFu << QByteArray::fromHex("ffffffff");
}

void TestFormat::intToBytes()
{
    QFETCH(quint32, value);
    QFETCH(QByteArray, expected);
    QCOMPARE(Format::intToBytes(value), expected);
}

void TestFormat::hexAndBase64()
{
    // toHex writes uppercase digits. hexToBytes accepts either case and skips blanks between byte
    // pairs.
    QCOMPARE(Format::toHex(27), QString("1B"));
    QCOMPARE(Format::toHex(0xABCDEF), QString("ABCDEF"));
    QCOMPARE(Format::hexToBytes("1B40"), QByteArray("\x1b\x40"));
    QCOMPARE(Format::hexToBytes("1b 40 0a"), QByteArray("\x1b\x40\x0a"));
    QCOMPARE(Format::toBase64(u8("Çay")), QString("w4dheQ=="));
}

// ---- dates ----------------------------------------------------------------------------------

void TestFormat::dateConversions_data()
{
    // conversion names an entry of the function table in dateConversions. input goes through that
    // function and must give expected, where an empty expected means the input is rejected.
    QTest::addColumn<QString>("conversion");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("display") << "isoToDisplay" << "2024-03-05T14:07:09" << "05/03/2024 14:07:09";
    QTest::newRow("display from storage form") << "isoToDisplay" << "2024-03-05 14:07:09"
                                               << "05/03/2024 14:07:09";
    QTest::newRow("display with ms") << "isoToDisplay" << "2024-03-05T14:07:09.250"
                                     << "05/03/2024 14:07:09";
    // A "Z" time is read as UTC and shown in Istanbul local time, three hours later.
    QTest::newRow("display utc to local") << "isoToDisplay" << "2024-03-05T11:07:09Z"
                                          << "05/03/2024 14:07:09";
    QTest::newRow("display bad") << "isoToDisplay" << "yesterday" << "";
    QTest::newRow("storage") << "isoToStorage" << "2024-03-05T14:07:09" << "2024-03-05 14:07:09";
    // 14:07 at +01:00 is 13:07 UTC, which becomes 16:07 local time.
    QTest::newRow("storage offset") << "isoToStorage" << "2024-03-05T14:07:09+01:00"
                                    << "2024-03-05 16:07:09";
    QTest::newRow("date display") << "isoDateToDisplay" << "2024-03-05T14:07:09" << "05/03/2024";
    // Month 13 is not a date, so the result is empty.
    QTest::newRow("date display bad") << "isoDateToDisplay" << "2024-13-05" << "";
    QTest::newRow("date normalised") << "isoDateNormalized" << "2024-03-05 14:07" << "2024-03-05";
    QTest::newRow("compact long") << "isoDateToCompact" << "2024-03-05" << "05032024";
    // The long compact form is ddMMyyyy and the short one ddMMyy. The time part is ignored.
    QTest::newRow("compact short") << "isoDateToCompactShort" << "2024-03-05T10:00:00" << "050324";
    QTest::newRow("from compact") << "compactToIsoDate" << "05032024" << "2024-03-05";
    QTest::newRow("from compact bad") << "compactToIsoDate" << "32132024" << "";
    // The US input reads as MM-dd-yyyy, so 03-05 is March 5, and 13 as a month is rejected.
    QTest::newRow("us") << "usDateTimeToStorage" << "03-05-2024 14:07:09" << "2024-03-05 14:07:09";
    QTest::newRow("us bad") << "usDateTimeToStorage" << "13-05-2024 14:07:09" << "";
    QTest::newRow("time of storage") << "timePart" << "2024-03-05 14:07:09" << "14:07:09";
    QTest::newRow("time of time") << "timePart" << "14:07:09" << "14:07:09";
    QTest::newRow("time of short text") << "timePart" << "2024-03-05 14:07" << "2024-03-";
}

void TestFormat::dateConversions()
{
    // The lambdas fix isoDateToCompact's flag, so every entry shares the one-argument QString
    // signature the table needs.
    static const QHash<QString, std::function<QString(const QString &)>> conversions = {
        {"isoToDisplay", &Format::isoToDisplay},
        {"isoToStorage", &Format::isoToStorage},
        {"isoDateToDisplay", &Format::isoDateToDisplay},
        {"isoDateNormalized", &Format::isoDateNormalized},
        {"isoDateToCompact", [](const QString &s) { return Format::isoDateToCompact(s, true); }},
        {"isoDateToCompactShort", [](const QString &s) { return Format::isoDateToCompact(s, false); }},
        {"compactToIsoDate", &Format::compactToIsoDate},
        {"usDateTimeToStorage", &Format::usDateTimeToStorage},
        {"timePart", &Format::timePart},
    };
    QFETCH(QString, conversion);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // Checking the name first turns a mistyped row into a plain failure instead of a call to an
    // empty std::function, which would throw.
    QVERIFY(conversions.contains(conversion));
    QCOMPARE(conversions.value(conversion)(input), expected);
}

void TestFormat::currentDates()
{
    // The formatted stamps keep whole seconds only, so a one-second margin on each side lets them
    // fall slightly behind the real call time.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QDateTime stored = QDateTime::fromString(Format::currentDateTime(), "yyyy-MM-dd hh:mm:ss");
    const QDateTime shown = QDateTime::fromString(Format::currentDateTimeDisplay(), "dd/MM/yyyy hh:mm:ss");
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    for (const QDateTime &t : {stored, shown}) {
        QVERIFY(t.isValid());
        QVERIFY(t >= before && t <= after);
    }
    // The date-only functions are checked just for a parseable form, since the date may change
    // between the calls.
    QVERIFY(QDate::fromString(Format::currentDate(), "yyyy-MM-dd").isValid());
    QVERIFY(QDate::fromString(Format::currentDateDisplay(), "dd/MM/yyyy").isValid());
    // Single-digit hours, minutes and seconds are zero padded in the storage form.
    QCOMPARE(Format::dateTimeToStorage(QDateTime(QDate(2024, 3, 5), QTime(4, 7, 9))),
             QString("2024-03-05 04:07:09"));
}

void TestFormat::formatDuration_data()
{
    // formatDuration writes hours:minutes:seconds,milliseconds.
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << qint64(0) << "00:00:00,000";
    // 3723004 = 3600000 + 120000 + 3000 + 4, which gives 01:02:03,004.
    QTest::newRow("all fields") << qint64(3723004) << "01:02:03,004";
    QTest::newRow("just below a minute") << qint64(59999) << "00:00:59,999";
    // 360000000 ms is 100 hours, so the hour field grows past two digits instead of wrapping.
    QTest::newRow("hundred hours") << qint64(360000000) << "100:00:00,000";
}

void TestFormat::formatDuration()
{
    QFETCH(qint64, ms);
    QFETCH(QString, expected);
    QCOMPARE(Format::formatDuration(ms), expected);
}

void TestFormat::elapsedText_data()
{
    // The rows expect "Just" for under a minute or for a future time, minutes with an apostrophe
    // under an hour, hh:mm when there are minutes past the hour, and bare hours on a whole hour.
    QTest::addColumn<QString>("iso");
    QTest::addColumn<QString>("expected");

    // Ten seconds past the minute keep the cases clear of a minute boundary.
    QTest::newRow("empty") << "" << "";
    QTest::newRow("unreadable") << "not a time" << "";
    QTest::newRow("now") << isoFromNow(0) << "Just";
    QTest::newRow("seconds") << isoFromNow(-40) << "Just";
    QTest::newRow("five minutes") << isoFromNow(-5 * 60 - 10) << "05'";
    QTest::newRow("hour and five") << isoFromNow(-65 * 60 - 10) << "01:05";
    QTest::newRow("two hours") << isoFromNow(-120 * 60 - 10) << "02";
    QTest::newRow("twenty-five hours") << isoFromNow(-(25 * 60 + 59) * 60 - 10) << "25:59";
    // The same moment written in UTC must give the same "01:05", so the zone is converted before
    // the time is subtracted.
    QTest::newRow("utc input") << isoFromNow(-65 * 60 - 10, true) << "01:05";
    QTest::newRow("future") << isoFromNow(10 * 60) << "Just";
}

void TestFormat::elapsedText()
{
    QFETCH(QString, iso);
    QFETCH(QString, expected);
    QCOMPARE(Format::elapsedText(iso), expected);
}

void TestFormat::elapsedSince()
{
    // 125 minutes and 10 seconds ago splits into 2 hours and 5 minutes, and the seconds are
    // dropped.
    const Format::Elapsed elapsed = Format::elapsedSince(isoFromNow(-125 * 60 - 10));
    QCOMPARE(elapsed.hours, 2);
    QCOMPARE(elapsed.minutes, 5);
    // An unreadable time gives zero in both fields.
    const Format::Elapsed none = Format::elapsedSince("garbage");
    QCOMPARE(none.hours, 0);
    QCOMPARE(none.minutes, 0);
}

// ---- checks and identifiers -----------------------------------------------------------------

void TestFormat::ean_data()
{
    // Each row says whether the code passes isValidEan8 and isValidEan13. A given length can match
    // at most one of them.
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("ean8");
    QTest::addColumn<bool>("ean13");

    // Weights 1 and 3 alternate over the first twelve digits: 4+0+0+18+3+24+1+9+3+9+9+9 = 89, and
    // 10 minus the last digit 9 gives the check digit 1.
    QTest::newRow("ean13 valid") << "4006381333931" << false << true;
    QTest::newRow("ean13 wrong check") << "4006381333932" << false << false;
    // All zeros give a sum of 0 and a check digit of 0, which is valid.
    QTest::newRow("ean13 zeros") << "0000000000000" << false << true;
    QTest::newRow("ean13 turkish") << "8690504000013" << false << true;
    QTest::newRow("ean13 turkish wrong") << "8690504000017" << false << false;
    QTest::newRow("12 characters") << "400638133393" << false << false;
    QTest::newRow("14 characters") << "40063813339310" << false << false;
    QTest::newRow("letter") << "400638133393a" << false << false;
    QTest::newRow("blank") << "4006381 33931" << false << false;
    // Arabic-Indic digits are Unicode digits, but they are rejected, so only the ASCII 0 to 9
    // count.
    QTest::newRow("arabic-indic digits") << u8("٤٠٠٦٣٨١٣٣٣٩٣١") << false << false;
    // EAN-8 weights 3 and 1 over seven digits: 27+6+9+8+15+0+21 = 86, so the check digit is 4.
    QTest::newRow("ean8 valid") << "96385074" << true << false;
    QTest::newRow("ean8 wrong check") << "96385075" << false << false;
    QTest::newRow("7 characters") << "9638507" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestFormat::ean()
{
    QFETCH(QString, code);
    QFETCH(bool, ean8);
    QFETCH(bool, ean13);
    QCOMPARE(Format::isValidEan8(code), ean8);
    QCOMPARE(Format::isValidEan13(code), ean13);
}

void TestFormat::phones_data()
{
    // cleanPhone keeps digits only and drops a leading trunk 0 or +90. formatPhone groups the
    // digits as (3) 3 2 2.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("clean");
    QTest::addColumn<QString>("formatted");

    QTest::newRow("with trunk prefix") << "0 (532) 123-45-67" << "5321234567" << "(532) 123 45 67";
    QTest::newRow("underscores") << " 532_123_45_67 " << "5321234567" << "(532) 123 45 67";
    QTest::newRow("country code") << "+90 532 123 45 67" << "5321234567" << "(532) 123 45 67";
    QTest::newRow("plain") << "5321234567" << "5321234567" << "(532) 123 45 67";
    // The grouping stops where the digits run out.
    QTest::newRow("partial") << "53212" << "53212" << "(532) 12";
    QTest::newRow("only separators") << "( ) - _" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void TestFormat::phones()
{
    QFETCH(QString, input);
    QFETCH(QString, clean);
    QFETCH(QString, formatted);
    QCOMPARE(Format::cleanPhone(input), clean);
    QCOMPARE(Format::formatPhone(input), formatted);
}

void TestFormat::splitAt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // Only the first separator splits the text. Without one, the whole text is the first part and
    // the second part is empty.
    QTest::newRow("first only") << "key=value=x" << "=" << "key" << "value=x";
    QTest::newRow("missing") << "novalue" << "=" << "novalue" << "";
    QTest::newRow("long separator") << "a::b" << "::" << "a" << "b";
    QTest::newRow("at the end") << "key=" << "=" << "key" << "";
    // An empty separator counts as not found.
    QTest::newRow("empty separator") << "abc" << "" << "abc" << "";
}

void TestFormat::splitAt()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QCOMPARE(Format::splitAt(text, separator), qMakePair(before, after));
}

void TestFormat::randomCode()
{
    // 26 capitals, 25 small letters (there is no small i) and 10 digits make 61, and the size
    // check guards this literal.
    const QString alphabet("AaBbCcDdEeFfGgHhIJjKkLlMmNnOoPpQqRrSsTtUuVvYyWwXxZz0123456789");
    QCOMPARE(alphabet.size(), 61);
    // A zero or negative length gives an empty code.
    QCOMPARE(Format::randomCode(0), QString());
    QCOMPARE(Format::randomCode(-3), QString());
    QCOMPARE(Format::randomCode(1).size(), 1);

    QSet<QChar> seen;
    for (int round = 0; round < 20; ++round) {
        const QString code = Format::randomCode(100);
        QCOMPARE(code.size(), 100);
        // Every character must come from the alphabet, and a failure prints the whole code.
        for (const QChar c : code) {
            QVERIFY2(alphabet.contains(c), qPrintable(code));
            seen.insert(c);
        }
    }
    // 2000 draws from 61 letters: a stuck or narrow generator shows far fewer.
    QVERIFY2(seen.size() >= 40, qPrintable(QString::number(seen.size())));
}

// ---- user-interface helpers -----------------------------------------------------------------

void TestFormat::serialSpeedCombo()
{
    // Each item's text and data are both the speed as a string.
    QComboBox combo;
    Format::fillSerialSpeeds(&combo);
    Format::fillSerialSpeeds(&combo);   // a second fill does not duplicate
    const QStringList speeds{"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"};
    QCOMPARE(combo.count(), speeds.size());
    for (int i = 0; i < speeds.size(); ++i) {
        QCOMPARE(combo.itemText(i), speeds.at(i));
        QCOMPARE(combo.itemData(i).toString(), speeds.at(i));
    }

    // Index 4 is 19200 in the list above.
    QVERIFY(Format::selectByData(&combo, QString("19200")));
    QCOMPARE(combo.currentIndex(), 4);
    QVERIFY(Format::selectByData(&combo, 9600));   // a number from the settings
    QCOMPARE(combo.currentIndex(), 3);
    // With no match, the call returns false and the current index stays where it was.
    QVERIFY(!Format::selectByData(&combo, 1234));
    QCOMPARE(combo.currentIndex(), 3);
    QVERIFY(!Format::selectByData(nullptr, 9600));
}

void TestFormat::postKeyPress()
{
    KeyRecorder recorder;
    // The event is queued on the receiver and not delivered yet.
    Format::postKeyPress(&recorder, Qt::Key_Tab, Qt::ShiftModifier);
    Format::postKeyPress(&recorder, Qt::Key_Backspace);
    QVERIFY(recorder.presses.isEmpty());   // posted, not sent
    // Processing the queue delivers both events in the order they were posted.
    QCoreApplication::processEvents();
    QCOMPARE(recorder.presses.size(), 2);
    QCOMPARE(recorder.presses.at(0).key, int(Qt::Key_Tab));
    QCOMPARE(recorder.presses.at(0).modifiers, Qt::KeyboardModifiers(Qt::ShiftModifier));
    // Tab with Shift carries no text.
    QCOMPARE(recorder.presses.at(0).text, QString());
    QCOMPARE(recorder.presses.at(1).key, int(Qt::Key_Backspace));
    QCOMPARE(recorder.presses.at(1).modifiers, Qt::KeyboardModifiers(Qt::NoModifier));
    Format::postKeyPress(nullptr, Qt::Key_A);   // ignored
}

QTEST_MAIN(TestFormat)
#include "tst_format.moc"
