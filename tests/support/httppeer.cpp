#include "support/httppeer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

HttpPeer::~HttpPeer() { stop(); }

QString HttpPeer::python()
{
    // Debian's interpreter: another python3 on PATH may lack the standard modules we use.
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                  : QStringLiteral("python3");
}

QString HttpPeer::sourcePath(const QString &relative)
{
    return QDir(qEnvironmentVariable("VX_SOURCE_DIR")).filePath(relative);
}

QString HttpPeer::baseUrl(bool tls) const
{
    return QStringLiteral("%1://127.0.0.1:%2/").arg(tls ? QStringLiteral("https") : QStringLiteral("http")).arg(m_port);
}

bool HttpPeer::startScripted(const QString &root, const QStringList &extraArguments)
{
    stop();
    QStringList arguments{sourcePath(QStringLiteral("tests/support/httppeer.py"))};
    if (!root.isEmpty())
        arguments << QStringLiteral("--root") << root;
    arguments << extraArguments;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(python(), arguments);
    if (!m_process.waitForStarted(5000))
        return false;
    // The script binds port 0 and tells which port it got.
    QElapsedTimer clock;
    clock.start();
    QByteArray out;
    while (clock.elapsed() < 10000 && !out.contains('\n')) {
        if (!m_process.waitForReadyRead(200) && m_process.state() != QProcess::Running)
            return false;
        out += m_process.readAllStandardOutput();
    }
    const QByteArray line = out.left(out.indexOf('\n')).trimmed();
    if (!line.startsWith("PORT "))
        return false;
    m_port = quint16(line.mid(5).toUInt());
    return m_port != 0;
}

bool HttpPeer::startFileServer(const QString &root)
{
    stop();
    // A free port: bound and released again just before the server takes it.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return false;
    m_port = probe.serverPort();
    probe.close();
    // Its request log is noise here.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    // Python's own http.server, run so that it also ends when this test process goes away
    // (its standard input closes), even after a crash.
    static const QString launcher = QStringLiteral(
        "import os, runpy, sys, threading\n"
        "threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()\n"
        "sys.argv = ['http.server'] + sys.argv[1:]\n"
        "runpy.run_module('http.server', run_name='__main__')\n");
    m_process.start(python(), {QStringLiteral("-c"), launcher, QStringLiteral("--bind"), QStringLiteral("127.0.0.1"),
                               QStringLiteral("--directory"), root, QString::number(m_port)});
    if (!m_process.waitForStarted(5000))
        return false;
    return waitUntilListening(10000);
}

bool HttpPeer::waitUntilListening(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs && m_process.state() == QProcess::Running) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        if (socket.waitForConnected(200))
            return true;
        QThread::msleep(50);
    }
    return false;
}

void HttpPeer::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    m_port = 0;
}
