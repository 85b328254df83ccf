// Logger throughput: 4 threads each write 200,000 debug lines through the log statements into a
// size-rotating file sink that flushes every line; then spdlog does the same work with a
// rotating file sink that flushes on every line. Prints both rates and their ratio.
#include "logging/filedestination.h"
#include "logging/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

static const int Threads = qEnvironmentVariableIsSet("VX_BENCH_THREADS") ? qEnvironmentVariableIntValue("VX_BENCH_THREADS") : 4;
static constexpr int LinesPerThread = 200000;
static constexpr qint64 MaxBytes = 20242880;
static constexpr int Backups = 10;

static double linesPerSecond(const std::function<void(int)> &writeLines)
{
    QElapsedTimer timer;
    timer.start();
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back(writeLines, t);
    for (std::thread &thread : threads)
        thread.join();
    return double(Threads) * LinesPerThread / (timer.nsecsElapsed() / 1e9);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/vxlogbench-XXXXXX"));
    const QString ours = dir.filePath(QStringLiteral("voxenta.log"));
    const std::string theirs = dir.filePath(QStringLiteral("spdlog.log")).toStdString();

    vxlog::LogCore::instance().setLevel(vxlog::DebugLevel);
    vxlog::LogCore::instance().addSink(vxlog::makeFileSink(ours, true, MaxBytes, Backups));
    auto logger = spdlog::rotating_logger_mt("bench", theirs, MaxBytes, Backups);
    logger->set_level(spdlog::level::debug);
    logger->flush_on(spdlog::level::trace);
    logger->set_pattern("%L %Y-%m-%dT%H:%M:%S.%e %v");

    // Alternating rounds, best of each: the machine's other load affects both alike.
    // VX_BENCH_ONLY=voxenta or spdlog runs one side alone (for perf stat).
    const QByteArray only = qgetenv("VX_BENCH_ONLY");
    double voxenta = 0, spd = 0;
    for (int round = 0; round < 3; ++round) {
        if (only != "spdlog")
        voxenta = std::max(voxenta, linesPerSecond([](int t) {
            const QString name = QStringLiteral("kasa");
            for (int i = 0; i < LinesPerThread; ++i)
                VX_DEBUG << "thread" << t << "line" << i << "terminal" << name;
        }));
        if (only != "voxenta")
        spd = std::max(spd, linesPerSecond([&logger](int t) {
            const std::string name = "kasa";
            for (int i = 0; i < LinesPerThread; ++i)
                logger->debug("{}@{} thread {} line {} terminal \"{}\"", __FILE__, __LINE__, t, i, name);
        }));
    }
    vxlog::LogCore::instance().removeAllSinks();
    spdlog::drop_all();

    std::printf("voxenta logger: %.0f lines/s\n", voxenta);
    std::printf("spdlog:         %.0f lines/s\n", spd);
    std::printf("ratio voxenta/spdlog: %.2f (target >= 1.00)\n", voxenta / spd);
    return 0;
}
