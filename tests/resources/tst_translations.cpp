#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Every text the sources translate is in the Linguist files with a finished translation in
// every language. A text lupdate cannot collect (tr() outside any class or namespace) would
// stay Turkish in every language without anyone noticing.
class TstTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsCollectedAndTranslated()
    {
        const QString source = qEnvironmentVariable("VX_SOURCE_DIR");
        QVERIFY2(!source.isEmpty(), "VX_SOURCE_DIR not set");
        const QString lupdate = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate");
        if (!QFile::exists(lupdate))
            QSKIP("no lupdate (qttools5-dev-tools)");

        // lupdate rewrites the files it is given: it works on copies.
        QTemporaryDir dir;
        const QDir shipped(source + QStringLiteral("/src/resources/translations"));
        const QStringList files = shipped.entryList({QStringLiteral("*.ts")}, QDir::Files);
        QVERIFY(files.size() >= 3);
        QStringList arguments{QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
                              source + QStringLiteral("/src"), QStringLiteral("-ts")};
        for (const QString &file : files) {
            QVERIFY(QFile::copy(shipped.filePath(file), dir.filePath(file)));
            arguments << dir.filePath(file);
        }
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(lupdate, arguments);
        QVERIFY(process.waitForFinished(120000));
        const QString output = QString::fromUtf8(process.readAll());
        QCOMPARE(process.exitCode(), 0);

        QVERIFY2(!output.contains(QLatin1String("cannot be called without context")), qPrintable(output));
        // "Found 923 source text(s) (0 new and 923 already existing)", once per file.
        const QRegularExpression found(QStringLiteral("Found (\\d+) source text\\(s\\) \\((\\d+) new"));
        auto it = found.globalMatch(output);
        int reports = 0;
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            QVERIFY2(match.captured(2) == QLatin1String("0"),
                     qPrintable(QStringLiteral("texts missing from the Linguist files (run scripts/update-translations):\n") +
                                output));
            ++reports;
        }
        QCOMPARE(reports, files.size());

        for (const QString &file : files) {
            QFile ts(dir.filePath(file));
            QVERIFY(ts.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(ts.readAll());
            const int unfinished = text.count(QLatin1String("type=\"unfinished\""));
            QVERIFY2(unfinished == 0, qPrintable(QStringLiteral("%1: %2 texts without translation").arg(file).arg(unfinished)));
        }
    }
};

QTEST_GUILESS_MAIN(TstTranslations)
#include "tst_translations.moc"
