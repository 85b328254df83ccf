/*
 * Tests the range rules PreferenceSettings::validate applies to stored values. It also covers what
 * PreferencesPage::save writes and reports, how out-of-range stored values are shown, and the
 * restart button. The restarter's launcher and ender are replaced by hooks that record each launch
 * as the program plus its arguments and count ends. m_launchWorks chooses whether a launch reports
 * success. Settings, the page and the hooks are rebuilt for every test. Cleanup resets the global
 * log level, because saving applies it at once.
 */
#include "device/deviceregistry.h"
#include "logging/logcore.h"
#include "main/appsettings.h"
#include "setup/preferencespage.h"
#include "setup/preferencesettings.h"
#include "setup/restarter.h"
#include "support/testsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using Settings = QMap<QString, QString>;

class TestPreferencesPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ranges_data();
    void ranges();
    void savesAndNamesWhatWaitsForARestart();
    void storedValuesOutOfRangeShowTheDefault();
    void restartStartsTheSameProgramAndEnds();
    void restartThatCannotStartGoesOn();

private:
    template <class T>
    T *field(const char *name) const
    {
        return m_page->findChild<T *>(QLatin1String(name));
    }

    std::unique_ptr<TestSettings> m_settings;
    std::unique_ptr<PreferencesPage> m_page;
    QList<QStringList> m_launches; // program, then its arguments
    // Number of calls to the ender. Only a successful launch should lead to one.
    int m_ends = 0;
    // Value the launcher hook returns. False stands for a program that could not be started.
    bool m_launchWorks = true;
};

void TestPreferencesPage::init()
{
    m_settings.reset(new TestSettings);
    m_launches.clear();
    m_ends = 0;
    m_launchWorks = true;
    // The hook ignores its third argument.
    Restarter::setLauncher([this](const QString &program, const QStringList &arguments, const QString &) {
        m_launches << (QStringList{program} + arguments);
        return m_launchWorks;
    });
    Restarter::setEnder([this] { ++m_ends; });
}

void TestPreferencesPage::cleanup()
{
    m_page.reset();
    Restarter::setLauncher({});
    Restarter::setEnder({});
    // save() changes the process-wide log level, so it is put back to Info for the next test.
    vxlog::LogCore::instance().setLevel(vxlog::InfoLevel);
    m_settings.reset();
}

void TestPreferencesPage::ranges_data()
{
    QTest::addColumn<Settings>("stored");
    QTest::addColumn<QString>("problem"); // a part of the one message expected; empty: none

    // Empty settings validate cleanly, so every default is in range.
    QTest::newRow("defaults") << Settings{} << "";
    QTest::newRow("smallest font") << Settings{{"fontBase", "6"}} << "";
    QTest::newRow("largest font") << Settings{{"fontBase", "30"}} << "";
    // The font size bounds of 6 and 30 are inclusive, and fractional values just outside them
    // fail.
    QTest::newRow("font too small") << Settings{{"fontBase", "5.5"}} << "Yazı boyu 6 ile 30 punto arasında olmalı";
    QTest::newRow("font too large") << Settings{{"fontBase", "30.5"}} << "Yazı boyu";
    // -1 means automatic scale; otherwise the scale must be 0.5 to 4 inclusive. Zero, 99 and -2
    // each give one message.
    QTest::newRow("automatic scale") << Settings{{"highDpiAndScale", "-1"}} << "";
    QTest::newRow("smallest scale") << Settings{{"highDpiAndScale", "0.5"}} << "";
    QTest::newRow("largest scale") << Settings{{"highDpiAndScale", "4"}} << "";
    QTest::newRow("scale zero") << Settings{{"highDpiAndScale", "0"}} << "Ekran ölçeği otomatik (-1) ya da 0.5 ile 4";
    QTest::newRow("scale too large") << Settings{{"highDpiAndScale", "99"}} << "Ekran ölçeği";
    QTest::newRow("other negative scale") << Settings{{"highDpiAndScale", "-2"}} << "Ekran ölçeği";
    // Only tr, az, ru, en or an empty language is accepted.
    QTest::newRow("unknown language") << Settings{{"language", "de"}} << "Dil tr, az, ru, en ya da boş olmalı";
    QTest::newRow("no translation") << Settings{{"language", ""}} << "";
    QTest::newRow("log level beyond off") << Settings{{"logLevel", "7"}} << "Günlük düzeyi 0 ile 6 arasında";
    QTest::newRow("till number zero") << Settings{{"tillNumber", "0"}} << "Kasa numarası 1 ile 999 arasında";
    QTest::newRow("third tile mode") << Settings{{"navProductItemDisplayMode", "2"}} << "Ürün kutusu";
}

void TestPreferencesPage::ranges()
{
    QFETCH(Settings, stored);
    QFETCH(QString, problem);
    // Values are stored as text, as a settings file would hold them, before loading.
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        m_settings->set(it.key(), it.value());
    const QStringList problems = PreferenceSettings::load().validate();
    if (problem.isEmpty()) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    } else {
        // Exactly one message is expected, so a single bad value must not cause knock-on
        // complaints about other fields.
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(problem), qPrintable(problems.first()));
    }
}

void TestPreferencesPage::savesAndNamesWhatWaitsForARestart()
{
    m_page.reset(new PreferencesPage);
    auto *language = field<QComboBox>("cbLanguage");
    // findData looks items up by their stored data, not their visible text.
    language->setCurrentIndex(language->findData(QStringLiteral("en")));
    // Clearing automatic scale makes the spin box value the one that is saved.
    field<QCheckBox>("chAutoScale")->setChecked(false);
    field<QDoubleSpinBox>("spScale")->setValue(1.5);
    auto *logLevel = field<QComboBox>("cbLogLevel");
    logLevel->setCurrentIndex(logLevel->findData(3));
    field<QSpinBox>("spTillNumber")->setValue(4);
    QVERIFY(m_page->save());

    const AppSettings *s = AppSettings::instance();
    QCOMPARE(s->textValue(QStringLiteral("language")), QStringLiteral("en"));
    QCOMPARE(s->realValue(QStringLiteral("highDpiAndScale"), 0), 1.5);
    QCOMPARE(s->intValue(QStringLiteral("logLevel"), 0), 3);
    QCOMPARE(s->intValue(QStringLiteral("tillNumber"), 0), 4);
    // The untouched font size is saved as its default of 10.
    QCOMPARE(s->realValue(QStringLiteral("fontBase"), 0), 10.0);
    // The log level applies at once; language and scale wait for the next start.
    QCOMPARE(vxlog::LogCore::instance().level(), 3);
    const QString status = m_page->statusLabel()->text();
    // The status lists only language and scale as waiting for a restart, and saving never launches
    // anything.
    QVERIFY2(status.contains(QStringLiteral("Yeniden başlatınca geçerli olacak: dil, ekran ölçeği.")), qPrintable(status));
    QCOMPARE(m_launches.size(), 0);

    // Saving again with nothing changed names nothing.
    QVERIFY(m_page->save());
    // With nothing changed since the last save, the status is just the plain saved message.
    QCOMPARE(m_page->statusLabel()->text(), QStringLiteral("Kaydedildi."));
}

void TestPreferencesPage::storedValuesOutOfRangeShowTheDefault()
{
    // All four values are either out of range or absent from the page's lists.
    m_settings->set(QStringLiteral("fontBase"), 60);
    m_settings->set(QStringLiteral("highDpiAndScale"), 99);
    m_settings->set(QStringLiteral("language"), QStringLiteral("de"));
    m_settings->set(QStringLiteral("theme"), QStringLiteral("light"));
    m_page.reset(new PreferencesPage);
    // Out-of-range stored values are shown as defaults: font 10, automatic scale ticked, and
    // language tr.
    QCOMPARE(field<QDoubleSpinBox>("spFontBase")->value(), 10.0);
    QVERIFY(field<QCheckBox>("chAutoScale")->isChecked());
    QCOMPARE(field<QComboBox>("cbLanguage")->currentData().toString(), QStringLiteral("tr"));
    // A theme the program lacks is kept, not replaced behind the installer's back.
    QCOMPARE(field<QComboBox>("cbTheme")->currentData().toString(), QStringLiteral("light"));
    // What the page shows validates cleanly, and the scale comes back as AutomaticScale rather
    // than 99.
    const PreferenceSettings shown = m_page->settingsFromUi();
    QVERIFY(shown.validate().isEmpty());
    QCOMPARE(shown.highDpiAndScale, PreferenceSettings::AutomaticScale);
}

void TestPreferencesPage::restartStartsTheSameProgramAndEnds()
{
    m_settings->set(QStringLiteral("keyboardModel"), QStringLiteral("KEYBOARD_IPOS_S78B"));
    // Opening the keyboard through the registry holds its port, so the test can see the restart
    // release it.
    DeviceRegistry::keyboard();
    m_page.reset(new PreferencesPage);
    field<QSpinBox>("spTillNumber")->setValue(7); // not saved yet
    m_page->restartButton()->click();

    QCOMPARE(m_launches.size(), 1);
    // The relaunch uses the same executable and the current arguments, minus the program name at
    // index 0.
    QCOMPARE(m_launches.first(), QStringList{QCoreApplication::applicationFilePath()} + QCoreApplication::arguments().mid(1));
    QCOMPARE(m_ends, 1);
    // The unsaved till number is stored before the relaunch.
    QCOMPARE(AppSettings::instance()->intValue(QStringLiteral("tillNumber"), 0), 7);
    // The new instance finds the ports free.
    QVERIFY(!DeviceRegistry::hasKeyboard());
}

void TestPreferencesPage::restartThatCannotStartGoesOn()
{
    // The launch fails, so the page must not end the program and must say the restart failed.
    m_launchWorks = false;
    m_page.reset(new PreferencesPage);
    m_page->restartButton()->click();
    QCOMPARE(m_launches.size(), 1);
    QCOMPARE(m_ends, 0);
    QVERIFY(m_page->statusLabel()->text().contains(QStringLiteral("yeniden başlatılamadı")));
}

QTEST_MAIN(TestPreferencesPage)
#include "tst_preferencespage.moc"
