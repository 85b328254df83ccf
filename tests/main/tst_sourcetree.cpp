#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// The direction of the folders: the main window hosts the others, so nothing below it may
// include the window. A page asks to be closed by a signal instead.
class TstSourceTree : public QObject
{
    Q_OBJECT

    QString m_root;

    // The files under src/<folder> that include the main window's header (paths from the root).
    QStringList windowIncluders(const QString &folder, int *files)
    {
        // An #include, or the header of a custom widget in a form.
        static const QRegularExpression include(
            QStringLiteral("(#\\s*include\\s*[\"<]|<header>)main/vxmainwindow\\.h"));
        QStringList found;
        QDirIterator it(m_root + QStringLiteral("/src/") + folder,
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.ui")}, QDir::Files,
                        QDirIterator::Subdirectories);
        *files = 0;
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", qPrintable(file.fileName()));
            ++*files;
            if (include.match(QString::fromUtf8(file.readAll())).hasMatch())
                found << QDir(m_root).relativeFilePath(file.fileName());
        }
        return found;
    }

private slots:
    void initTestCase()
    {
        m_root = qEnvironmentVariable("VX_SOURCE_DIR");
        QVERIFY2(!m_root.isEmpty() && QDir(m_root + QStringLiteral("/src/main")).exists(),
                 "VX_SOURCE_DIR names no source tree");
    }

    // The scan finds the includes that are allowed, so an empty result below means something.
    void scanFindsTheWindowsOwnFolder()
    {
        int files = 0;
        QVERIFY(windowIncluders(QStringLiteral("main"), &files).contains(QStringLiteral("src/main/vxmainwindow.cpp")));
    }

    void foldersDoNotIncludeTheWindow_data()
    {
        QTest::addColumn<QString>("folder");
        for (const char *folder : {"repository", "device", "core", "component", "sale", "catalogue", "backoffice", "setup"})
            QTest::newRow(folder) << QString::fromLatin1(folder);
    }
    void foldersDoNotIncludeTheWindow()
    {
        QFETCH(QString, folder);
        if (!QDir(m_root + QStringLiteral("/src/") + folder).exists())
            QSKIP("the folder does not exist yet");
        int files = 0;
        const QStringList offenders = windowIncluders(folder, &files);
        QVERIFY(files > 0);
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(TstSourceTree)
#include "tst_sourcetree.moc"
