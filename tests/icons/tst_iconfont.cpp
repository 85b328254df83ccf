/*
 * Checks the icon font singleton: loading reads the font resource once however often loadFont is
 * called, fonts built from it carry its family and the size asked for, icon names map to code
 * points, and the glyphs used on the sale screen are present. It also checks that option values
 * round-trip and that the bundled text font resolves under its family name. QTest runs the slots
 * in the order they are declared, so only the first one sees the resource counter go from 0 to 1.
 */
#include "icons/iconfont.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontDatabase>
#include <QTest>

class TestIconFont : public QObject
{
    Q_OBJECT

private slots:
    void loadsOnceAndGivesFontsOfItsFamily()
    {
        IconFont *icons = IconFont::instance();
        QVERIFY(icons->loadFont());
        QCOMPARE(IconFont::resourceReads(), 1);
        QVERIFY(icons->familyName().contains(QStringLiteral("Font Awesome")));
        QVERIFY(icons->loadFont());
        QCOMPARE(IconFont::resourceReads(), 1); // a second load does not read the resource again

        const QFont font = icons->iconFont(12.5);
        QCOMPARE(font.family(), icons->familyName());
        QCOMPARE(font.pointSizeF(), 12.5);
        // An unknown icon name gives code point 0 instead of failing.
        QCOMPARE(icons->codePoint(QStringLiteral("bars")), ushort(0xf0c9));
        QCOMPARE(icons->codePoint(QStringLiteral("no-such-icon")), ushort(0));
    }

    void glyphsOfTheSaleScreenExist()
    {
        IconFont::instance()->loadFont();
        const QFontMetrics metrics(IconFont::instance()->iconFont(12));
        for (ushort glyph : {IconFont::ShoppingBag, IconFont::AddressBook, IconFont::FolderOpen, IconFont::Pause,
                             IconFont::CashRegister, IconFont::Edit, IconFont::Gift, IconFont::Bars})
            QVERIFY2(metrics.inFont(QChar(glyph)), qPrintable(QString::number(glyph, 16)));
    }

    void options()
    {
        IconFont::instance()->setOption(QStringLiteral("color"), QColor(190, 192, 193, 255));
        // A colour given with alpha 255 compares equal to the same colour built without an alpha
        // value.
        QCOMPARE(IconFont::instance()->option(QStringLiteral("color")).value<QColor>(), QColor(190, 192, 193));
    }

    void applicationFontResolvesAsBrandonText()
    {
        QFile file(QStringLiteral(":/fonts/BrandonText"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A negative id would mean the font data could not be registered.
        const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
        QVERIFY(id >= 0);
        QCOMPARE(QFontDatabase::applicationFontFamilies(id).value(0), QStringLiteral("Brandon Text"));
        // QFontInfo reports the family that is actually matched, so this passes only if the
        // registered font is chosen and not a substitute.
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Brandon Text"))).family(), QStringLiteral("Brandon Text"));
    }
};

QTEST_MAIN(TestIconFont)
#include "tst_iconfont.moc"
