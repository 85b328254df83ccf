// The yardstick for start-up: the least a Qt widgets program does to show one full-screen window
// and save it as a PNG.  bench_minimal_window --screenshot FILE
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--screenshot"));
    const QString file = at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QStringLiteral("minimal.png");
    QMainWindow window;
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.showFullScreen();
    QTimer::singleShot(0, &window, [&] {
        QCoreApplication::processEvents();
        if (!window.grab().save(file, "PNG")) {
            std::fprintf(stderr, "Cannot write %s\n", qPrintable(file));
            QCoreApplication::exit(1);
            return;
        }
        QCoreApplication::exit(0);
    });
    return app.exec();
}
