#include "main/theme.h"
#include "main/themevariables.h"
#include "main/vxcontent.h"
#include "repository/repositorysettingsview.h"
#include "support/logcapture.h"
#include "support/testsettings.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <limits>

class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, emptying the variable store that
    // applyTheme fills.
    void init() { ThemeVariables::clear(); }

    // Each row gives an optional fontBase setting, a class name and the expected point size; an
    // invalid QVariant leaves the setting unset. At the default base of 10 the classes run from
    // 7.85 to 30. The rows at 12.5 show that classes scale differently: fsBig adds 2 (12.5 →
    // 14.5), fsHero triples (12.5 → 37.5) and fsSmallest subtracts 2.15 (12.5 → 10.35).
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
        // A name that differs only in case is unknown and gets 10, the same as fsNormal at the
        // default base.
        QTest::newRow("case matters") << none << "fshero" << 10.0;
        QTest::newRow("big at 12.5") << QVariant(12.5) << "fsBig" << 14.5;
        QTest::newRow("hero at 12.5") << QVariant(12.5) << "fsHero" << 37.5;
        QTest::newRow("smallest at 12.5") << QVariant(12.5) << "fsSmallest" << 10.35;
        // A base that is not a number falls back to the default base of 10.
        QTest::newRow("not a number") << QVariant("abc") << "fsBig" << 12.0;
        // Outside 6 to 30 points the default base is used.
        QTest::newRow("base 6 kept") << QVariant(6) << "fsNormal" << 6.0;
        // Both ends of the range are kept: 30 × 3 gives fsHero 90.
        QTest::newRow("base 30 kept") << QVariant(30) << "fsHero" << 90.0;
        QTest::newRow("base 0 is the default") << QVariant(0) << "fsNormal" << 10.0;
        QTest::newRow("base 5.9 is the default") << QVariant(5.9) << "fsSmallest" << 7.85;
        QTest::newRow("base 60 is the default") << QVariant(60) << "fsHero" << 30.0;
        QTest::newRow("negative base is the default") << QVariant(-12) << "fsBig" << 12.0;
        // The text "nan" must also end at the default base, not at a NaN size.
        QTest::newRow("base nan is the default") << QVariant("nan") << "fsNormal" << 10.0;
    }

    // fontBase() is called three times with the out-of-range 60 in the settings. Each call returns
    // the default 10, but only one log line names fontBase, and that line carries the rejected 60.
    void replacedFontBaseIsLoggedOnce()
    {
        TestSettings settings;
        settings.set(QStringLiteral("fontBase"), 60);
        LogCapture log;
        for (int i = 0; i < 3; ++i)
            QCOMPARE(fontBase(), 10.0);
        QCOMPARE(log.texts().filter(QStringLiteral("fontBase")).size(), 1);
        QVERIFY(log.contains({QStringLiteral("fontBase"), QStringLiteral("60")}));
    }

    // Buttons on the pages of the content stack are at least a fingertip high, and a disabled
    // one does not look like one that can be pressed.
    void contentPageButtonsSuitAFinger()
    {
        TestSettings settings;
        // The theme must be on qApp before the content stack is shown, so the measured heights
        // come from the style sheet.
        QVERIFY(applyTheme(*qApp));
        VxContent content;
        auto *page = new RepositorySettingsView;
        content.addWidget(page);
        content.setCurrentWidget(page);
        content.resize(1000, 800);
        content.show();
        // Heights are read only once the window is exposed. Buttons the page keeps hidden are
        // skipped, since their geometry says nothing.
        QVERIFY(QTest::qWaitForWindowExposed(&content));
        const QList<QPushButton *> buttons = page->findChildren<QPushButton *>();
        QVERIFY(!buttons.isEmpty());
        for (QPushButton *button : buttons) {
            if (button->isVisible())
                QVERIFY2(button->height() >= 44, qPrintable(QStringLiteral("%1 is %2 px high")
                                                                .arg(button->objectName()).arg(button->height())));
        }

        // Two identical buttons that differ only in their enabled state, so any colour difference
        // comes from the disabled styling.
        auto *enabled = new QPushButton(QStringLiteral("Kaydet"), page);
        auto *disabled = new QPushButton(QStringLiteral("Kaydet"), page);
        disabled->setEnabled(false);
        for (QPushButton *button : {enabled, disabled}) {
            button->resize(120, 44);
            button->show();
        }
        // The button's own background, next to its left edge.
        const QColor enabledLook = enabled->grab().toImage().pixelColor(4, 22);
        // 22 is half of the 44 px height set above, so both samples are taken at mid-height.
        const QColor disabledLook = disabled->grab().toImage().pixelColor(4, 22);
        QVERIFY2(enabledLook != disabledLook, qPrintable(enabledLook.name()));
        // Differing is not enough: the disabled button must also be darker.
        QVERIFY(disabledLook.lightness() < enabledLook.lightness());
        // Removes the sheet so later tests start from an unstyled application.
        qApp->setStyleSheet(QString());
    }
    // The fontBase setting is left unset for rows whose base is invalid, so a missing setting is
    // tested apart from an explicit value. The 1e-9 tolerance is needed because sizes such as 7.85
    // and 10.35 are not exact in binary floating point.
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
        // A missing variable or an unknown name expands to nothing rather than staying in the
        // sheet.
        QTest::newRow("missing variable") << "x{color:«@missing»}" << "x{color:}";
        QTest::newRow("unknown name") << "x{«other»}" << "x{}";
        // With two definitions of @c, the later one (blue) wins.
        QTest::newRow("defined twice keeps the last")
            << "/*@c:red;*/\n/*@c:blue;*/\nx{color:«@c»}" << "/*@c:red;*/\n/*@c:blue;*/\nx{color:blue}";
        QTest::newRow("value holding a placeholder")
            << "/*@big:«fsBig»;*/\nx{font-size:«@big»}" << "/*@big:12pt;*/\nx{font-size:12pt}";
        // A value that refers to itself expands to empty instead of recursing without end.
        QTest::newRow("value naming itself ends") << "/*@loop:«@loop»;*/\nx{}" << "/*@loop:;*/\nx{}";
    }
    void placeholders()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, expanded);
        TestSettings settings;
        QCOMPARE(expandStyleSheet(sheet), expanded);
    }

    // Uses default TestSettings, under which applyTheme installs the dark sheet and registers its
    // variables.
    void darkThemeIsInstalledWithItsVariables()
    {
        TestSettings settings;
        QApplication *app = qApp;
        QVERIFY(applyTheme(*app));
        const QString sheet = app->styleSheet();
        // No « may remain: every placeholder in the installed sheet, the desktop additions
        // included, has been expanded.
        QVERIFY(!sheet.contains(QStringLiteral("«")));
        QVERIFY(sheet.contains(QStringLiteral("QLabel#lbVoxenta { color: #7BC143; font-size: 30pt; }")));
        QVERIFY(sheet.contains(QStringLiteral("VxTouchKeyboardKey QLabel"))); // desktop additions
        const QStringList names = {"saledItemSeparatorColor", "saledItemSelectedColor", "navProductBorderColor",
                                   "navProductBackgroundColor", "navCategoryBorderColor", "navCategoryBackgroundColor",
                                   "navCategorySelectedBackgroundColor", "navGroupBorderColor",
                                   "navGroupBackgroundColor", "navGroupSelectedBackgroundColor"};
        for (const QString &name : names)
            QVERIFY2(ThemeVariables::contains(name), qPrintable(name));
        // The registered values are plain colour strings.
        QCOMPARE(ThemeVariables::value(QStringLiteral("saledItemSelectedColor")), QStringLiteral("#3282B8"));
        QCOMPARE(ThemeVariables::value(QStringLiteral("navGroupSelectedBackgroundColor")), QStringLiteral("#cc8400"));
    }

    void unknownThemeLeavesTheApplicationUnstyled()
    {
        TestSettings settings;
        settings.set(QStringLiteral("theme"), QStringLiteral("light"));
        // Clears any sheet left by an earlier test, so the emptiness checked below depends only on
        // this applyTheme call.
        qApp->setStyleSheet(QString());
        QVERIFY(!applyTheme(*qApp));
        QVERIFY(qApp->styleSheet().isEmpty());
        // init emptied the store, so this shows that the unknown theme registered no variables.
        QVERIFY(!ThemeVariables::contains(QStringLiteral("saledItemSelectedColor")));
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
