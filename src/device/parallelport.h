#pragma once

#include "device/iport.h"

// Raw device port. It does no input or output yet: it keeps its name and never opens, so
// drivers treat it as a port that is not available.
class ParallelPort : public IPort
{
    Q_OBJECT
public:
    explicit ParallelPort(QObject *parent = nullptr);
    ~ParallelPort() override;

    char portType() const override { return 'P'; }
    bool setup(const QString &spec, int timeoutMs, bool hwFlow) override;
    QString portSpec() const override { return m_spec; }
    bool isDefined() const override { return m_handle != -1 || !m_spec.isEmpty(); }
    bool open() override;
    bool close() override { return true; }
    bool write(const QByteArray &, const QString &) override { return false; }
    bool writeWait(const QByteArray &, const QString &) override { return false; }
    QByteArray read() override { return QByteArray(); }
    void setTimeout(int ms) override { m_timeout = ms; }
    bool isOpen() const override { return m_handle != -1; }
    QString errorString() const override { return QStringLiteral("raw device ports are not supported"); }

private slots:
    void onRead() {}

private:
    QString m_spec;
    int m_timeout = 3000;
    int m_handle = -1;
};
