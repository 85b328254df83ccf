#include "main/theme.h"
#include "main/themevariables.h"
#include "support/testsettings.h"

#include <QApplication>
#include <QTest>

class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    void init() { ThemeVariables::clear(); }

    void fontClasses_data()
    {
        QTest::addColumn<QVariant>("base");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("size");
        const QVariant none;
        QTest::newRow("smallest") << none << "fsSmallest" << 7.85;
        QTest::newRow("smaller") << none << "fsSmaller" << 8.25;
        QTest::newRow("small") << none << "fsSmall" << 9.0;
        QTest::newRow("normal") << none << "fsNormal" << 10.0;
        QTest::newRow("button") << none << "fsButton" << 11.0;
        QTest::newRow("big") << none << "fsBig" << 12.0;
        QTest::newRow("bigger") << none << "fsBigger" << 14.0;
        QTest::newRow("biggest") << none << "fsBiggest" << 16.0;
        QTest::newRow("hero") << none << "fsHero" << 30.0;
        QTest::newRow("case matters") << none << "fshero" << 10.0;
        QTest::newRow("big at 12.5") << QVariant(12.5) << "fsBig" << 14.5;
        QTest::newRow("hero at 12.5") << QVariant(12.5) << "fsHero" << 37.5;
        QTest::newRow("smallest at 12.5") << QVariant(12.5) << "fsSmallest" << 10.35;
        QTest::newRow("not a number") << QVariant("abc") << "fsBig" << 12.0;
    }
    void fontClasses()
    {
        QFETCH(QVariant, base);
        QFETCH(QString, name);
        QFETCH(double, size);
        TestSettings settings;
        if (base.isValid())
            settings.set(QStringLiteral("fontBase"), base);
        QVERIFY(qAbs(fontSizeForClass(name) - size) < 1e-9);
    }

    void placeholders_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("expanded");
        QTest::newRow("sizes") << "a{font-size:«fsHero»} b{font-size:«fsSmallest»} c{font-size:«fsNormal»}"
                               << "a{font-size:30pt} b{font-size:7.85pt} c{font-size:10pt}";
        QTest::newRow("variable") << "/*@sel:#3282B8;*/ x{color:«@sel»}" << "/*@sel:#3282B8;*/ x{color:#3282B8}";
        QTest::newRow("missing variable") << "x{color:«@missing»}" << "x{color:}";
        QTest::newRow("unknown name") << "x{«other»}" << "x{}";
        QTest::newRow("defined twice keeps the last")
            << "/*@c:red;*/\n/*@c:blue;*/\nx{color:«@c»}" << "/*@c:red;*/\n/*@c:blue;*/\nx{color:blue}";
        QTest::newRow("value holding a placeholder")
            << "/*@big:«fsBig»;*/\nx{font-size:«@big»}" << "/*@big:12pt;*/\nx{font-size:12pt}";
        QTest::newRow("value naming itself ends") << "/*@loop:«@loop»;*/\nx{}" << "/*@loop:;*/\nx{}";
    }
    void placeholders()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, expanded);
        TestSettings settings;
        QCOMPARE(expandStyleSheet(sheet), expanded);
    }

    void darkThemeIsInstalledWithItsVariables()
    {
        TestSettings settings;
        QApplication *app = qApp;
        QVERIFY(applyTheme(*app));
        const QString sheet = app->styleSheet();
        QVERIFY(!sheet.contains(QStringLiteral("«")));
        QVERIFY(sheet.contains(QStringLiteral("QLabel#lbVoxenta { color: #7BC143; font-size: 30pt; }")));
        QVERIFY(sheet.contains(QStringLiteral("VxTouchKeyboardKey QLabel"))); // desktop additions
        const QStringList names = {"saledItemSeparatorColor", "saledItemSelectedColor", "navProductBorderColor",
                                   "navProductBackgroundColor", "navCategoryBorderColor", "navCategoryBackgroundColor",
                                   "navCategorySelectedBackgroundColor", "navGroupBorderColor",
                                   "navGroupBackgroundColor", "navGroupSelectedBackgroundColor"};
        for (const QString &name : names)
            QVERIFY2(ThemeVariables::contains(name), qPrintable(name));
        QCOMPARE(ThemeVariables::value(QStringLiteral("saledItemSelectedColor")), QStringLiteral("#3282B8"));
        QCOMPARE(ThemeVariables::value(QStringLiteral("navGroupSelectedBackgroundColor")), QStringLiteral("#cc8400"));
    }

    void unknownThemeLeavesTheApplicationUnstyled()
    {
        TestSettings settings;
        settings.set(QStringLiteral("theme"), QStringLiteral("light"));
        qApp->setStyleSheet(QString());
        QVERIFY(!applyTheme(*qApp));
        QVERIFY(qApp->styleSheet().isEmpty());
        QVERIFY(!ThemeVariables::contains(QStringLiteral("saledItemSelectedColor")));
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
