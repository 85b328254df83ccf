/*
 * Starts socat to link two pseudo-terminals under fixed names in a private temporary folder, opens
 * the peer end itself and runs a reader thread that hands each chunk it reads to the recorder and
 * writes back any canned answer. Test writes and reader answers both go through writeAll under the
 * recursive m_writing lock, so they never interleave. stop() ends the reader before closing the
 * descriptor and killing socat, and start() always calls stop() first, so a pair can be restarted
 * under the same paths.
 */
#include "support/ptypair.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

PtyPair::PtyPair(bool startNow)
{
    if (startNow)
        start();
}

PtyPair::~PtyPair() { stop(); }

QString PtyPair::devicePath() const { return m_dir.filePath(QStringLiteral("device")); }

QString PtyPair::peerPath() const { return m_dir.filePath(QStringLiteral("peer")); }

qint64 PtyPair::socatPid() const { return m_socat ? m_socat->processId() : 0; }

// Example: devicePath "/tmp/x/device" with baud 9600 gives "S/tmp/x/device|9600"; a baud of 0 or
// less adds no suffix.
QString PtyPair::deviceSpec(int baud) const
{
    QString spec = QStringLiteral("S") + devicePath();
    if (baud > 0)
        spec += QStringLiteral("|%1").arg(baud);
    return spec;
}

bool PtyPair::start(int timeoutMs)
{
    stop();
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary directory");
        return false;
    }
    const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
    // A missing socat is reported through errorText, leaving the test to decide whether to skip.
    if (socat.isEmpty()) {
        m_error = QStringLiteral("socat is not installed");
        return false;
    }
    m_socat = new QProcess();
    m_socat->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_socat->start(socat, {QStringLiteral("pty,raw,echo=0,link=") + devicePath(),
                           QStringLiteral("pty,raw,echo=0,link=") + peerPath()});
    if (!m_socat->waitForStarted(timeoutMs)) {
        m_error = QStringLiteral("socat did not start: ") + m_socat->errorString();
        stop();
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    // socat makes the links only after its process has started, so this waits in 10 ms steps for
    // both, giving up at the timeout or as soon as socat exits.
    while (!(QFileInfo::exists(devicePath()) && QFileInfo::exists(peerPath()))) {
        if (timer.elapsed() > timeoutMs || m_socat->state() != QProcess::Running) {
            m_error = QStringLiteral("socat made no pseudo-terminals");
            stop();
            return false;
        }
        QThread::msleep(10);
    }
    // Cleared before the reader starts, so a restarted pair begins with an empty record.
    clearReceived();
    openPeer();
    if (m_fd < 0) {
        m_error = QStringLiteral("cannot open ") + peerPath();
        stop();
        return false;
    }
    m_ready = true;
    m_error.clear();
    return true;
}

void PtyPair::openPeer()
{
    // O_NONBLOCK lets the reader poll and writeAll retry on EAGAIN instead of blocking; O_NOCTTY
    // keeps the terminal from becoming the process's controlling terminal.
    m_fd = ::open(peerPath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0)
        return;
    termios tio{};
    // Raw mode on this end too, so bytes pass without echo, line editing or translation.
    if (::tcgetattr(m_fd, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(m_fd, TCSANOW, &tio);
    }
    m_stopReader = false;
    m_reader = std::thread([this] { readerLoop(); });
}

void PtyPair::closePeer()
{
    // Setting the flag first ends both the reader loop and any writeAll in progress; joining
    // before close means the reader never touches a closed descriptor.
    m_stopReader = true;
    if (m_reader.joinable())
        m_reader.join();
    // Taking the write lock makes the close wait for a write that is under way on another thread.
    std::lock_guard<std::recursive_mutex> lock(m_writing);
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void PtyPair::stop()
{
    m_ready = false;
    closePeer();
    if (m_socat) {
        // Killed and then given up to 3 s to end before the QProcess is deleted.
        m_socat->kill();
        m_socat->waitForFinished(3000);
        delete m_socat;
        m_socat = nullptr;
    }
    // socat removes its links when it ends normally; a killed one may leave them behind.
    QFile::remove(devicePath());
    QFile::remove(peerPath());
}

void PtyPair::readerLoop()
{
    char buffer[4096];
    while (!m_stopReader) {
        pollfd pfd{m_fd, POLLIN, 0};
        // The 20 ms poll timeout bounds how long the loop takes to notice m_stopReader.
        const int ready = ::poll(&pfd, 1, 20);
        if (ready <= 0)
            continue;
        if (!(pfd.revents & POLLIN)) {
            QThread::msleep(10); // hang-up while socat goes away
            continue;
        }
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        // A read of zero bytes or an error is not fatal; the loop simply polls again.
        if (n <= 0)
            continue;
        QByteArray answers;
        {
            // recordLocked runs with m_mutex held, and the answer is written only after the lock
            // is released.
            std::lock_guard<std::mutex> lock(m_mutex);
            answers = recordLocked(QByteArray(buffer, int(n)));
        }
        // A driver blocked in a read gets its answer even when the line is slow to drain.
        if (!answers.isEmpty())
            writeAll(answers, DefaultTimeoutMs, false);
    }
}

bool PtyPair::writeToDevice(const QByteArray &bytes, int timeoutMs)
{
    // Events are processed only on the application's main thread, and never when there is no
    // application object; the reader thread calls writeAll with false.
    const bool driverThread = QCoreApplication::instance()
                              && QThread::currentThread() == QCoreApplication::instance()->thread();
    return writeAll(bytes, timeoutMs, driverThread);
}

bool PtyPair::writeAll(const QByteArray &bytes, int timeoutMs, bool runEvents)
{
    std::lock_guard<std::recursive_mutex> lock(m_writing);
    QElapsedTimer timer;
    timer.start();
    int done = 0;
    // Partial writes advance done; a zero write or EAGAIN, EWOULDBLOCK or EINTR counts as a full
    // line and is retried until the deadline, while any other error fails at once.
    while (done < bytes.size()) {
        if (m_fd < 0 || m_stopReader)
            return false;
        const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += int(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (timer.elapsed() > timeoutMs)
            return false;
        // The line is full until the driver reads; it usually runs on this thread's event loop.
        if (runEvents)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Each retry waits up to 10 ms for the line to accept bytes again.
        pollfd pfd{m_fd, POLLOUT, 0};
        ::poll(&pfd, 1, 10);
    }
    return true;
}
