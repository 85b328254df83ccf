/*
 * Checks the screenshot option two ways: ScreenshotOption::fromArguments is fed argument lists and
 * its file, document, menu, taps, scans, payment and problem fields are compared, and
 * ScreenshotOption::save writes widgets to image files in a temporary folder that are read back.
 * The program test runs the built binary through ProgramProcess with --screenshot, with and
 * without a display, then reads the written image. Each data function supplies rows that its
 * paired test fetches by column name, so the column names must match the QFETCH and QTEST calls.
 */
#include "main/screenshotoption.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include "support/programprocess.h"

#include <QtTest>

class TstScreenshotOption : public QObject
{
    Q_OBJECT
private slots:
    void arguments_data();
    void arguments();
    void saleArguments();
    void saveReportsUnwritableFile();
    void savesWhatTheWindowPainted();
    void program_data();
    void program();
};

void TstScreenshotOption::arguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("file");
    // The document is -1 when --document is absent; it is compared only for rows without a
    // problem, so the 0 in the last row is never checked.
    QTest::addColumn<int>("document");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<bool>("problem");
    QTest::newRow("none") << QStringList{"voxenta"} << "" << -1 << false << false;
    QTest::newRow("shot") << QStringList{"voxenta", "--screenshot", "a.png"} << "a.png" << -1 << false << false;
    QTest::newRow("all") << QStringList{"voxenta", "--menu", "--document", "1", "--screenshot", "b.png"} << "b.png" << 1
                         << true << false;
    QTest::newRow("file missing") << QStringList{"voxenta", "--screenshot"} << "" << -1 << false << true;
    // A non-numeric --document still leaves the file set to c.png, but a problem is raised.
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
    // Only whether a problem text exists is compared, not its wording.
    QCOMPARE(!option.problem.isEmpty(), problem);
    // After a problem the document value is not compared.
    if (!problem)
        QTEST(option.document, "document");
}

// The taps and scans keep their order; a tap without a product id is reported.
void TstScreenshotOption::saleArguments()
{
    const ScreenshotOption option = ScreenshotOption::fromArguments(
        {"voxenta", "--screenshot", "s.png", "--tap", "3", "--scan", "8690000100035", "--tap", "4", "--payment"});
    QCOMPARE(option.taps, QStringList({"3", "4"}));
    QCOMPARE(option.scans, QStringList({"8690000100035"}));
    QVERIFY(option.payment);
    QVERIFY(option.problem.isEmpty());
    // A trailing --tap with nothing after it yields exactly this problem text.
    QCOMPARE(ScreenshotOption::fromArguments({"voxenta", "--screenshot", "s.png", "--tap"}).problem,
             QStringLiteral("--tap needs a value"));
}

void TstScreenshotOption::saveReportsUnwritableFile()
{
    QWidget widget;
    widget.resize(40, 30);
    QTemporaryDir dir;
    QString error;
    // A path through folders that do not exist makes save return false and name the path in the
    // error text.
    QVERIFY(!ScreenshotOption::save(&widget, dir.path() + QStringLiteral("/no/such/dir/x.png"), &error));
    QVERIFY(error.contains(QLatin1String("/no/such/dir/x.png")));
    QVERIFY(ScreenshotOption::save(&widget, dir.path() + QStringLiteral("/x.png"), &error));
    // The widget was never shown, yet it is saved at its resized size of 40 by 30.
    QCOMPARE(QImage(dir.path() + QStringLiteral("/x.png")).size(), QSize(40, 30));
}

// A shown window is saved from what it painted (no second painting), opaque, at its size; what
// waits to be painted is painted first.
void TstScreenshotOption::savesWhatTheWindowPainted()
{
    QWidget window;
    window.setStyleSheet(QStringLiteral("background: #2a7ab0;"));
    window.resize(64, 48);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // This change comes after the window was exposed and is not yet painted; the centre pixel
    // below must be the new colour, so save paints pending updates before grabbing.
    window.setStyleSheet(QStringLiteral("background: #c03020;"));
    QTemporaryDir dir;
    QString error;
    const QString file = dir.path() + QStringLiteral("/shown.png");
    QVERIFY2(ScreenshotOption::save(&window, file, &error), qPrintable(error));
    const QImage saved(file);
    QCOMPARE(saved.size(), QSize(64, 48));
    // No alpha channel: the saved image is opaque even though the widget is a top-level window.
    QVERIFY(!saved.hasAlphaChannel());
    QCOMPARE(saved.pixelColor(32, 24), QColor(0xc0, 0x30, 0x20));
}

void TstScreenshotOption::program_data()
{
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<bool>("display"); // false: no display and no platform chosen, as over SSH
    QTest::newRow("start screen") << QStringList() << true;
    QTest::newRow("paused sale and menu") << QStringList{"--document", "1", "--menu"} << true;
    // Even without a display the program must write the screenshot and exit with 0.
    QTest::newRow("no display") << QStringList() << false;
}

// The real program, as the README's screenshots are made.
void TstScreenshotOption::program()
{
    QFETCH(QStringList, extra);
    QFETCH(bool, display);
    // The test is skipped rather than failed when the binary has not been built.
    if (!QFileInfo::exists(ProgramProcess::binary()))
        QSKIP("voxenta is not built");
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/shot.png");
    ProgramProcess process;
    if (!display)
        process.withoutDisplay();
    process.run(QStringList{"--screenshot", file} + extra);
    // Two minutes are allowed for the full program to start, render and exit.
    QVERIFY(process.waitForFinished(120000));
    const QByteArray errors = process.readAllStandardError();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // Standard error is printed before the exit code is compared, so a failing run shows its
    // reason.
    if (process.exitCode() != 0)
        qWarning("%s", errors.constData());
    QCOMPARE(process.exitCode(), 0);
    const QImage image(file);
    QVERIFY(!image.isNull());
    // Only a lower bound of 640 pixels on the width is checked, not an exact size.
    QVERIFY(image.width() >= 640);

    // A file that cannot be written: non-zero, with the reason on standard error.
    process.run(QStringList{"--screenshot", dir.path() + QStringLiteral("/missing/shot.png")});
    QVERIFY(process.waitForFinished(120000));
    // The second run targets a folder that does not exist under the temporary folder.
    QVERIFY(process.exitCode() != 0);
    QVERIFY(process.readAllStandardError().contains("Cannot write screenshot"));
}

QTEST_MAIN(TstScreenshotOption)
#include "tst_screenshotoption.moc"
