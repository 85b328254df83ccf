#include "main/screenshotoption.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

class TstScreenshotOption : public QObject
{
    Q_OBJECT
private slots:
    void arguments_data();
    void arguments();
    void saveReportsUnwritableFile();
    void program_data();
    void program();
};

void TstScreenshotOption::arguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("document");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<bool>("problem");
    QTest::newRow("none") << QStringList{"voxenta"} << "" << -1 << false << false;
    QTest::newRow("shot") << QStringList{"voxenta", "--screenshot", "a.png"} << "a.png" << -1 << false << false;
    QTest::newRow("all") << QStringList{"voxenta", "--menu", "--document", "1", "--screenshot", "b.png"} << "b.png" << 1
                         << true << false;
    QTest::newRow("file missing") << QStringList{"voxenta", "--screenshot"} << "" << -1 << false << true;
    QTest::newRow("document not a number") << QStringList{"voxenta", "--screenshot", "c.png", "--document", "x"}
                                           << "c.png" << 0 << false << true;
}

void TstScreenshotOption::arguments()
{
    QFETCH(QStringList, args);
    const ScreenshotOption option = ScreenshotOption::fromArguments(args);
    QTEST(option.file, "file");
    QTEST(option.menu, "menu");
    QFETCH(bool, problem);
    QCOMPARE(!option.problem.isEmpty(), problem);
    if (!problem)
        QTEST(option.document, "document");
}

void TstScreenshotOption::saveReportsUnwritableFile()
{
    QWidget widget;
    widget.resize(40, 30);
    QTemporaryDir dir;
    QString error;
    QVERIFY(!ScreenshotOption::save(&widget, dir.path() + QStringLiteral("/no/such/dir/x.png"), &error));
    QVERIFY(error.contains(QLatin1String("/no/such/dir/x.png")));
    QVERIFY(ScreenshotOption::save(&widget, dir.path() + QStringLiteral("/x.png"), &error));
    QCOMPARE(QImage(dir.path() + QStringLiteral("/x.png")).size(), QSize(40, 30));
}

void TstScreenshotOption::program_data()
{
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<bool>("display"); // false: no display and no platform chosen, as over SSH
    QTest::newRow("start screen") << QStringList() << true;
    QTest::newRow("paused sale and menu") << QStringList{"--document", "1", "--menu"} << true;
    QTest::newRow("no display") << QStringList() << false;
}

// The real program, as the README's screenshots are made.
void TstScreenshotOption::program()
{
    QFETCH(QStringList, extra);
    QFETCH(bool, display);
    const QString binary = qEnvironmentVariable("VX_BINARY_DIR") + QStringLiteral("/voxenta");
    if (!QFileInfo::exists(binary))
        QSKIP("voxenta is not built");
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/shot.png");
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (display) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
    }
    // Leak checking stays on for the program; Qt's own gesture recognizers live until exit.
    QFile suppressions(dir.path() + QStringLiteral("/lsan.supp"));
    QVERIFY(suppressions.open(QIODevice::WriteOnly));
    QFile shared(qEnvironmentVariable("VX_SOURCE_DIR") + QStringLiteral("/tests/lsan.supp"));
    if (shared.open(QIODevice::ReadOnly))
        suppressions.write(shared.readAll() + "\n");
    suppressions.write("leak:QScroller::grabGesture\n");
    suppressions.close();
    env.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=") + suppressions.fileName());
    process.setProcessEnvironment(env);
    process.start(binary, QStringList{"--screenshot", file} + extra);
    QVERIFY(process.waitForFinished(120000));
    const QByteArray errors = process.readAllStandardError();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    if (process.exitCode() != 0)
        qWarning("%s", errors.constData());
    QCOMPARE(process.exitCode(), 0);
    const QImage image(file);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() >= 640);

    // A file that cannot be written: non-zero, with the reason on standard error.
    process.start(binary, QStringList{"--screenshot", dir.path() + QStringLiteral("/missing/shot.png")});
    QVERIFY(process.waitForFinished(120000));
    QVERIFY(process.exitCode() != 0);
    QVERIFY(process.readAllStandardError().contains("Cannot write screenshot"));
}

QTEST_MAIN(TstScreenshotOption)
#include "tst_screenshotoption.moc"
