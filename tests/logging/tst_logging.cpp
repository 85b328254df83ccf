/*
 * Tests the logger: statements pass the level threshold, are formatted into a LogMessage and are
 * handed to every registered sink. A MemorySink records messages so that their level, text and
 * formatted line can be checked; the file sink and its size rotation are tested on real files in
 * temporary folders. Each test starts from init, which leaves the memory sink as the only sink at
 * Debug level, and cleanup removes all sinks, so a file sink added in one test does not outlive
 * it.
 */
#include "logging/filedestination.h"
#include "logging/log.h"
#include "logging/sizerotationstrategy.h"
#include "support/stderrcapture.h"

#include <QDir>
#include <QRegularExpression>
#include <thread>
#include <vector>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace vxlog;

// Collects what the logger writes.
class MemorySink : public Destination
{
public:
    // Messages are appended in the order the logger calls write; the concurrency tests count them
    // here.
    QList<LogMessage> messages;
    void write(const LogMessage &m) override { messages.append(m); }
    bool isValid() override { return true; }
    QString typeName() const override { return QStringLiteral("memory"); }
};

class TestLogging : public QObject
{
    Q_OBJECT

    QSharedPointer<MemorySink> sink;

private slots:
    void init()
    {
        LogCore::instance().removeAllSinks();
        sink.reset(new MemorySink);
        LogCore::instance().addSink(sink);
        LogCore::instance().setLevel(DebugLevel);
    }
    void cleanup() { LogCore::instance().removeAllSinks(); }

    void levelNames_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("name");
        QTest::newRow("trace") << 0 << "TRACE";
        QTest::newRow("debug") << 1 << "DEBUG";
        // Level names are padded to five characters, so INFO and WARN end with a space and the
        // fields after them line up.
        QTest::newRow("info") << 2 << "INFO ";
        QTest::newRow("warn") << 3 << "WARN ";
        QTest::newRow("error") << 4 << "ERROR";
        QTest::newRow("fatal") << 5 << "FATAL";
        QTest::newRow("off") << 6 << "";
        // Level 6, Off, has an empty name, while a number above it gives the INFO name.
        QTest::newRow("above off") << 9 << "INFO ";
    }
    void levelNames()
    {
        QFETCH(int, level);
        QFETCH(QString, name);
        QCOMPARE(LogMessage::levelName(level), name);
    }

    void lineFormatCarriesLevelTimeAndSourcePosition()
    {
        const QString name = QStringLiteral("settings");
        // Holds the number of the next line, where the statement is, so the text's @line can be
        // checked exactly.
        const int line = __LINE__ + 1;
        VX_INFO << "Using Settings file from " << name << 42;
        QCOMPARE(sink->messages.size(), 1);
        const LogMessage &m = sink->messages.first();
        QCOMPARE(m.level, int(InfoLevel));
        QCOMPARE(m.timeUtc.timeSpec(), Qt::UTC);
        // Path relative to the source tree, "@", the line, then the items (strings quoted).
        QCOMPARE(m.text, QStringLiteral("tests/logging/tst_logging.cpp@%1 Using Settings file from  \"settings\" 42").arg(line));
        static const QRegularExpression format(
            QStringLiteral("^INFO  \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3} tests/logging/tst_logging\\.cpp@\\d+ "));
        QVERIFY2(format.match(m.line).hasMatch(), qPrintable(m.line));
        // The timestamp is the local time of the record.
        const QString stamp = m.line.mid(6, 23);
        QCOMPARE(stamp, m.timeUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz")));
    }

    void itemsAreWrittenLikeQDebug()
    {
        // The smallest qint64 is among the items to check that a value at the edge of the range is
        // written the same way QDebug writes it.
        const qint64 big = std::numeric_limits<qint64>::min();
        VX_INFO << "n" << 0 << -42 << 7u << big << 2.5 << true << 'c' << QByteArray("b\"y") << QStringList{"a"}
                << QStringLiteral("tab\there") << "Şube açık";
        QCOMPARE(sink->messages.size(), 1);
        QString expected;
        QDebug(&expected) << "n" << 0 << -42 << 7u << big << 2.5 << true << 'c' << QByteArray("b\"y")
                          << QStringList{"a"} << QStringLiteral("tab\there") << "Şube açık";
        // section(' ', 1) drops the leading path@line field, and QDebug's trailing space is
        // trimmed from the expected text.
        QCOMPARE(sink->messages.first().text.section(QLatin1Char(' '), 1), expected.trimmed());
    }

    void levelThresholdFiltersStatements()
    {
        LogCore::instance().setLevel(InfoLevel);
        VX_DEBUG << "hidden";
        VX_INFO << "shown";
        VX_ERROR << "shown too";
        QCOMPARE(sink->messages.size(), 2);
        LogCore::instance().setLevel(OffLevel);
        // At Off even a fatal statement is dropped.
        VX_FATAL << "nothing at off";
        QCOMPARE(sink->messages.size(), 2);
    }

    void qtMessagesReachTheLogger()
    {
        // Routes Qt's own qWarning and similar messages into the logger; the handler is removed
        // right after so later tests are not affected.
        installQtMessageHandler();
        qWarning() << "toolkit says" << 7;
        qInstallMessageHandler(nullptr);
        QCOMPARE(sink->messages.size(), 1);
        QCOMPARE(sink->messages.first().level, int(WarnLevel));
        QVERIFY(sink->messages.first().text.contains(QStringLiteral("toolkit says 7")));
    }

    void concurrentStatementsAreWrittenWhole()
    {
        LogCore::instance().setLevel(TraceLevel);
        // Standard threads: joining them is a synchronisation the thread sanitizer sees.
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([t] {
                for (int i = 0; i < 500; ++i) {
                    VX_TRACE << "thread" << t << "line" << i;
                    // The level may change while others log.
                    if (i % 100 == 0)
                        LogCore::instance().setLevel(TraceLevel);
                }
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        // 4 threads times 500 statements give 2000 messages; a lower count would mean statements
        // were lost when the level was set again while others were logging.
        QCOMPARE(sink->messages.size(), 2000);
        for (const LogMessage &m : qAsConst(sink->messages))
            QVERIFY(m.text.contains(QStringLiteral(" thread ")));
    }

    void threadsShareTheFileWithoutMixingLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("voxenta.log"));
        // A maximum size of 10^9 bytes means the 4000 lines never trigger a rotation, so every
        // line stays in the one file.
        LogCore::instance().addSink(makeFileSink(path, true, 1000000000, 10));
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t) {
            threads.append(QThread::create([t] {
                for (int i = 0; i < 1000; ++i)
                    VX_INFO << "thread" << t << "line" << i;
            }));
            threads.last()->start();
        }
        for (QThread *thread : threads) {
            thread->wait();
            delete thread;
        }
        // Each statement has returned, so its line is in the file: read it while the sink lives.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4000);
        // Each line must hold exactly one whole statement; if lines from two threads were
        // interleaved, the match would fail.
        static const QRegularExpression whole(QStringLiteral("^INFO  \\S+ \\S+@\\d+ thread \\d line \\d+$"));
        for (const QString &line : lines)
            QVERIFY2(whole.match(line).hasMatch(), qPrintable(line));
    }

    void fileSinkAppendsLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("voxenta.log"));
        {
            DestinationPtr file = makeFileSink(path, true, 1000000, 3);
            QVERIFY(file->isValid());
            QCOMPARE(file->typeName(), QStringLiteral("file"));
            file->write(LogMessage(QStringLiteral("first ç"), InfoLevel));
            QFile written(path); // in the file as soon as write returns
            QVERIFY(written.open(QIODevice::ReadOnly));
            // The text is written as UTF-8, with a newline after it.
            QVERIFY(written.readAll().endsWith("first \xc3\xa7\n"));
        }
        {
            // A second sink on the same path with append true adds to the file and leaves the
            // earlier line in place, which gives two lines in all.
            DestinationPtr file = makeFileSink(path, true, 1000000, 3);
            file->write(LogMessage(QStringLiteral("second"), InfoLevel));
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].endsWith(QStringLiteral("first ç")));
        QVERIFY(lines[1].endsWith(QStringLiteral("second")));
    }

    void nullRotationTruncates()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plain.log"));
        makeFileSink(path, false, 0, 0)->write(LogMessage(QStringLiteral("one"), InfoLevel));
        // With append false each new sink empties the file, so only "two" is left.
        makeFileSink(path, false, 0, 0)->write(LogMessage(QStringLiteral("two"), InfoLevel));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray content = f.readAll();
        QVERIFY(!content.contains("one"));
        QVERIFY(content.contains("two"));
    }

    void rotationKeepsTenNewestBackups()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("voxenta.log"));
        // Each line counts 5 + 1 + 23 + 1 + 4 = 34 bytes; with a maximum of 70 the third line of a
        // file rotates it (the first file holds two lines, every later one three): 13 rotations.
        DestinationPtr file = makeFileSink(path, true, 70, 20);
        for (int i = 0; i < 40; ++i)
            file->write(LogMessage(QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0')), InfoLevel));
        QStringList backups = QDir(dir.path()).entryList({QStringLiteral("voxenta.log.*")}, QDir::Files, QDir::Name);
        // Both lists are sorted as strings, where voxenta.log.10 sorts before voxenta.log.2, so
        // the comparison does not depend on the directory's listing order.
        std::sort(backups.begin(), backups.end());
        QStringList expected;
        for (int n = 1; n <= 10; ++n)
            expected << QStringLiteral("voxenta.log.%1").arg(n);
        std::sort(expected.begin(), expected.end());
        QCOMPARE(backups, expected);

        // Newest backup first: backup 1 holds the lines just before the current file's.
        auto firstLine = [&](const QString &name) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::ReadOnly);
            return QString::fromUtf8(f.readLine()).trimmed();
        };
        QVERIFY(firstLine(QStringLiteral("voxenta.log")).endsWith(QStringLiteral("L038")));
        QVERIFY(firstLine(QStringLiteral("voxenta.log.1")).endsWith(QStringLiteral("L035")));
        QVERIFY(firstLine(QStringLiteral("voxenta.log.10")).endsWith(QStringLiteral("L008")));
    }

    void rotationWithoutBackupsDeletesTheLog()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("voxenta.log"));
        // A 10-byte limit rotates on the first write; with no backups the old content is deleted
        // and not renamed, so only voxenta.log is left.
        DestinationPtr file = makeFileSink(path, true, 10, 0);
        file->write(LogMessage(QStringLiteral("first line"), InfoLevel));
        file->write(LogMessage(QStringLiteral("second line"), InfoLevel));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("voxenta.log")});
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(f.readAll()).contains(QStringLiteral("second line")));
    }

    // A folder where the backup should go: the rotation says which rename failed and why, and
    // the lines go on into the log itself.
    void blockedRotationIsReportedWithItsReason()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("voxenta.log"));
        // A non-empty folder at the backup path makes the rename fail.
        QVERIFY(QDir().mkpath(path + QStringLiteral(".1/inside")));
        StderrCapture stderrText;
        DestinationPtr file = makeFileSink(path, true, 10, 1);
        file->write(LogMessage(QStringLiteral("first line"), InfoLevel));
        file->write(LogMessage(QStringLiteral("second line"), InfoLevel));
        // Both writes try to rotate and fail, so the same message appears twice.
        QCOMPARE(stderrText.text(), QStringLiteral("Log: could not rename log %1 to %1.1: Destination file exists\n"
                                                   "Log: could not rename log %1 to %1.1: Destination file exists\n")
                                        .arg(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(f.readAll()).contains(QStringLiteral("second line")));
    }

    void sizeCountsUtf8Bytes()
    {
        SizeRotationStrategy strategy;
        strategy.setMaximumSizeInBytes(5);
        // Size is counted in UTF-8 bytes and not in characters: three characters come to 6 bytes,
        // which is over the maximum of 5.
        strategy.addToCurrentSize(QStringLiteral("ağ€"));   // 1 + 2 + 3 bytes
        QCOMPARE(strategy.currentSizeInBytes(), qint64(6));
        QVERIFY(strategy.needsRotation());
        strategy.setBackupCount(20);
        QCOMPARE(strategy.backupCount(), 10);
    }

    void missingDirectoryIsReportedAndLoggingGoesOn()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing/voxenta.log"));
        StderrCapture stderrText;
        DestinationPtr file = makeFileSink(path, true, 100, 2);
        QVERIFY(!file->isValid());
        // Writing to a sink whose file could not be opened is ignored.
        file->write(LogMessage(QStringLiteral("lost"), InfoLevel)); // must not crash
        QVERIFY(!QFile::exists(path));
        // One line naming the file and the system's reason.
        QCOMPARE(stderrText.text(),
                 QStringLiteral("Log: could not open log file %1: No such file or directory\n").arg(path));
    }
};

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
