#include "logging/log.h"
#include "main/appsettings.h"
#include "main/startup.h"
#include "support/testsettings.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QRawFont>
#include <QTest>

class MemorySink : public vxlog::Destination
{
public:
    QStringList texts;
    void write(const vxlog::LogMessage &m) override { texts.append(m.text); }
    bool isValid() override { return true; }
    QString typeName() const override { return QStringLiteral("memory"); }
};

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void scaling_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("autoScale");
        QTest::addColumn<bool>("attributes");
        QTest::addColumn<QString>("factor");
        QTest::newRow("absent (-1)") << -1.0 << true << false << "";
        QTest::newRow("one") << 1.0 << false << true << "";
        QTest::newRow("one and a half") << 1.5 << false << true << "1.50";
        QTest::newRow("two") << 2.0 << false << true << "2.00";
        QTest::newRow("zero") << 0.0 << false << false << "";
        QTest::newRow("minus two") << -2.0 << false << false << "";
    }
    void scaling()
    {
        QFETCH(double, value);
        QFETCH(bool, autoScale);
        QFETCH(bool, attributes);
        QFETCH(QString, factor);
        const Startup::ScalingChoice choice = Startup::scalingFor(value);
        QCOMPARE(choice.autoScreenScaleFactor, autoScale);
        QCOMPARE(choice.highDpiAttributes, attributes);
        QCOMPARE(choice.scaleFactor, factor);
    }

    void settingsOfTheWrongTypeReadAsTheDefault()
    {
        TestSettings settings;
        settings.set(QStringLiteral("highDpiAndScale"), QStringLiteral("x"));
        settings.set(QStringLiteral("fontBase"), QStringLiteral("abc"));
        settings.set(QStringLiteral("osdKeyboardEnabled"), QStringLiteral("maybe"));
        settings.set(QStringLiteral("logLevel"), QStringLiteral("2"));
        AppSettings *store = AppSettings::instance();
        QCOMPARE(store->realValue(QStringLiteral("highDpiAndScale"), -1), -1.0);
        QCOMPARE(store->realValue(QStringLiteral("fontBase"), 10), 10.0);
        QCOMPARE(store->boolValue(QStringLiteral("osdKeyboardEnabled"), true), true);
        QCOMPARE(store->intValue(QStringLiteral("logLevel"), 1), 2);
        QCOMPARE(store->intValue(QStringLiteral("absent"), 7), 7);
    }

    void settingsStoreIsNativeUserScope()
    {
        AppSettings *store = AppSettings::instance();
        QCOMPARE(store->organizationName(), QStringLiteral("voxenta"));
        QCOMPARE(store->applicationName(), QStringLiteral("morvane"));
        QCOMPARE(store->format(), QSettings::NativeFormat);
        QCOMPARE(store->scope(), QSettings::UserScope);
        // Tests run with their own HOME, so this is never the developer's own file.
        QVERIFY(store->fileName().startsWith(qEnvironmentVariable("VX_TEST_HOME")));
    }

    void storeComboText()
    {
        TestSettings settings;
        QComboBox combo;
        QVERIFY(!AppSettings::instance()->storeComboText(QStringLiteral("k"), &combo, false));
        QVERIFY(!AppSettings::instance()->contains(QStringLiteral("k")));
        QVERIFY(AppSettings::instance()->storeComboText(QStringLiteral("k"), &combo, true));
        QCOMPARE(AppSettings::instance()->value(QStringLiteral("k")).toString(), QString());
        combo.addItems({QStringLiteral("COM1"), QStringLiteral("COM2")});
        combo.setCurrentIndex(1);
        QVERIFY(AppSettings::instance()->storeComboText(QStringLiteral("k"), &combo, false));
        QCOMPARE(AppSettings::instance()->value(QStringLiteral("k")).toString(), QStringLiteral("COM2"));
    }

    void language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QLocale::Language>("locale");
        QTest::addColumn<bool>("translated");
        QTest::newRow("turkish") << "tr" << QLocale::Turkish << true;
        QTest::newRow("unknown is turkish") << "de" << QLocale::Turkish << true;
        QTest::newRow("azerbaijani") << "az" << QLocale::Azerbaijani << true;
        QTest::newRow("russian") << "ru" << QLocale::Russian << true;
        QTest::newRow("english has no translation") << "en" << QLocale::English << false;
    }
    void language()
    {
        QFETCH(QString, language);
        QFETCH(QLocale::Language, locale);
        QFETCH(bool, translated);
        TestSettings settings;
        settings.set(QStringLiteral("language"), language);
        auto sink = QSharedPointer<MemorySink>::create();
        vxlog::LogCore::instance().addSink(sink);
        QCOMPARE(Startup::applyLanguage(*qApp), translated);
        vxlog::LogCore::instance().removeAllSinks();
        QCOMPARE(QLocale().language(), locale);
        const bool complained = !sink->texts.filter(QStringLiteral("Couldnt load translations")).isEmpty();
        QCOMPARE(complained, !translated);
    }

    void emptyLanguageChangesNothing()
    {
        TestSettings settings;
        settings.set(QStringLiteral("language"), QString());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(!Startup::applyLanguage(*qApp));
        QCOMPARE(QLocale().language(), QLocale::German);
    }

    void applicationFontIsBrandonText()
    {
        TestSettings settings;
        settings.set(QStringLiteral("fontBase"), 12.5);
        Startup::applyFonts(*qApp);
        QCOMPARE(QApplication::font().family(), QStringLiteral("Brandon Text"));
        QCOMPARE(QApplication::font().pointSizeF(), 12.5);

        // Every letter and currency sign of the three languages is in the font itself, not left
        // to whatever fallback font a terminal happens to have.
        QFile file(QStringLiteral(":/fonts/BrandonText"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QRawFont raw(file.readAll(), 12);
        QCOMPARE(raw.familyName(), QStringLiteral("Brandon Text"));
        for (const QChar c : QStringLiteral("ğüşıöçĞÜŞİÖÇ₺ əƏ₼ ЁёЖжЩщ₽"))
            QVERIFY2(raw.supportsCharacter(c), qPrintable(QString(c)));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
