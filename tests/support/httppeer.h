#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A real HTTP server on 127.0.0.1 for the client tests, stopped with the object.
// Scripted: tests/support/httppeer.py (echo, status codes, silent, slow and cut-off answers,
// plus files from a folder). Files: Python's own "python3 -m http.server" on a folder.
class HttpPeer
{
public:
    HttpPeer() = default;
    ~HttpPeer();
    HttpPeer(const HttpPeer &) = delete;
    HttpPeer &operator=(const HttpPeer &) = delete;

    // extraArguments go to the script (for example "--cert", path, "--key", path).
    bool startScripted(const QString &root = QString(), const QStringList &extraArguments = QStringList());
    bool startFileServer(const QString &root);
    void stop();

    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>/" ("https" with tls set).
    QString baseUrl(bool tls = false) const;

    static QString python();
    // A file of the test sources, from the source tree the build was made from.
    static QString sourcePath(const QString &relative);

private:
    bool waitUntilListening(int timeoutMs);
    QProcess m_process;
    quint16 m_port = 0;
};
