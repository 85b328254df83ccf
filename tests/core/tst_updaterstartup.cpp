// The whole start-up as main() runs it: a declined critical update ends it with exit code 999.
// The update questions are real dialogs, answered with the POS keyboard's cancel key (the PC
// keyboard's Backspace) the way a cashier would.
#include "logging/log.h"
#include "main/startup.h"
#include "support/httppeer.h"
#include "support/testsettings.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

class MemorySink : public vxlog::Destination
{
public:
    QStringList texts;
    void write(const vxlog::LogMessage &m) override
    {
        if (m.level == vxlog::FatalLevel)
            texts.append(m.text);
    }
    bool isValid() override { return true; }
    QString typeName() const override { return QStringLiteral("memory"); }
};

QStringList g_questions;
QSharedPointer<MemorySink> g_fatal;

// Runs as soon as start-up has made the application object: answers every modal question "no".
void answerQuestionsWithCancel()
{
    g_fatal.reset(new MemorySink);
    vxlog::LogCore::instance().addSink(g_fatal);
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [] {
        // Each dialog counts once: under load it may still be on screen at the next tick. Only
        // one that stays for a whole second gets the key again.
        static QPointer<QDialog> answered;
        static QElapsedTimer answeredAt;
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (dialog == answered && answeredAt.elapsed() < 1000)
            return;
        if (dialog != answered) {
            auto *message = dialog->findChild<QLabel *>(QStringLiteral("lbMessage"));
            g_questions << (message ? message->text() : QString());
        }
        answered = dialog;
        answeredAt.start();
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
        QTest::keyClick(target, Qt::Key_Backspace);
    });
    timer->start(100);
}

} // namespace

class TestUpdaterStartup : public QObject
{
    Q_OBJECT

private slots:
    void declinedCriticalUpdateEndsWithExitCode999()
    {
        QTemporaryDir service;
        QDir().mkpath(service.filePath(QStringLiteral("_update/windows/x86/script")));
        QFile list(service.filePath(QStringLiteral("_update/windows/x86/script/update.json")));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("{\"1.0.24\": {\"link\": \"p24\", \"critical\": true}, \"1.0.25\": {\"link\": \"p25\"}}");
        list.close();
        HttpPeer peer;
        QVERIFY(peer.startFileServer(service.path()));

        TestSettings settings;
        settings.set(QStringLiteral("updateBaseUrl"), peer.baseUrl() + QStringLiteral("_update/"));
        qAddPreRoutine(answerQuestionsWithCancel);

        char name[] = "voxenta";
        char *argv[] = {name, nullptr};
        const int code = Startup::run(1, argv);

        vxlog::LogCore::instance().removeAllSinks();
        QCOMPARE(code, 999);
        QCOMPARE(g_questions.size(), 2);
        QVERIFY2(g_questions.at(0).contains(QStringLiteral("sürümü 1.0.25 bulundu")), qPrintable(g_questions.at(0)));
        QVERIFY2(g_questions.at(1).contains(QStringLiteral("(KRİTİK) sürümü 1.0.24 bulundu")), qPrintable(g_questions.at(1)));
        QVERIFY(g_fatal->texts.size() == 1 && g_fatal->texts.first().endsWith(QStringLiteral("Update error")));
    }
};

QTEST_APPLESS_MAIN(TestUpdaterStartup)
#include "tst_updaterstartup.moc"
