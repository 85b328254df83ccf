#include "support/ptypair.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>

PtyPair::PtyPair(bool startNow)
{
    if (startNow)
        start();
}

PtyPair::~PtyPair() { stop(); }

QString PtyPair::devicePath() const { return m_dir.filePath(QStringLiteral("device")); }

QString PtyPair::peerPath() const { return m_dir.filePath(QStringLiteral("peer")); }

qint64 PtyPair::socatPid() const { return m_socat ? m_socat->processId() : 0; }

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
    while (!(QFileInfo::exists(devicePath()) && QFileInfo::exists(peerPath()))) {
        if (timer.elapsed() > timeoutMs || m_socat->state() != QProcess::Running) {
            m_error = QStringLiteral("socat made no pseudo-terminals");
            stop();
            return false;
        }
        QThread::msleep(10);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.clear();
        m_replyScan = 0;
    }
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
    m_fd = ::open(peerPath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0)
        return;
    termios tio{};
    if (::tcgetattr(m_fd, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(m_fd, TCSANOW, &tio);
    }
    m_stopReader = false;
    m_reader = std::thread([this] { readerLoop(); });
}

void PtyPair::closePeer()
{
    m_stopReader = true;
    if (m_reader.joinable())
        m_reader.join();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void PtyPair::stop()
{
    m_ready = false;
    closePeer();
    if (m_socat) {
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
        const int ready = ::poll(&pfd, 1, 20);
        if (ready <= 0)
            continue;
        if (!(pfd.revents & POLLIN)) {
            QThread::msleep(10); // hang-up while socat goes away
            continue;
        }
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_received.append(buffer, int(n));
        for (bool matched = true; matched;) {
            matched = false;
            for (const auto &reply : m_replies) {
                const int at = m_received.indexOf(reply.first, m_replyScan);
                if (at >= 0) {
                    m_replyScan = at + reply.first.size();
                    if (::write(m_fd, reply.second.constData(), size_t(reply.second.size())) < 0) {
                    }
                    matched = true;
                    break;
                }
            }
        }
        m_arrived.notify_all();
    }
}

QByteArray PtyPair::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

QByteArray PtyPair::waitForBytes(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_received.size() >= count; });
    return m_received;
}

QByteArray PtyPair::waitForQuiet(int quietMs, int timeoutMs) const
{
    QElapsedTimer total;
    total.start();
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        const int before = m_received.size();
        m_arrived.wait_for(lock, std::chrono::milliseconds(quietMs));
        if (m_received.size() == before || total.elapsed() > timeoutMs)
            return m_received;
    }
}

void PtyPair::clearReceived()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.clear();
    m_replyScan = 0;
}

bool PtyPair::writeToDevice(const QByteArray &bytes)
{
    if (m_fd < 0)
        return false;
    return ::write(m_fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
}

void PtyPair::addReply(const QByteArray &request, const QByteArray &answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.emplace_back(request, answer);
}

void PtyPair::clearReplies()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.clear();
}
