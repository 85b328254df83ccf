#pragma once

#include "device/basevfd.h"

// MPOS pole display. It reports its model in a 13-byte status reply, which sets the line width;
// lines are cached so that only changed lines are sent.
class VFDMPos : public BaseVfd
{
    Q_OBJECT
public:
    static constexpr int StatusReplySize = 13;

    explicit VFDMPos(const QString &portSpec = QString(), QObject *parent = nullptr);

    static const CommandList &startUpChain();

    void showLines(const QString &line1, const QString &line2) override;
    void setMode(int a, int b) override;

    QString lastLine1() const { return m_lastLine1; }
    QString lastLine2() const { return m_lastLine2; }
    quint8 modelByte() const { return m_model; }
    int lineCount() const { return m_lineCount; }
    int displayWidth() const { return m_displayWidth; }
    QByteArray geometryBytes() const { return m_geometry; }

public slots:
    void readData(QByteArray &data) override;

protected:
    QString testSequence() override;

private:
    void takeStatus(const QByteArray &reply);

    QString m_lastLine1;
    QString m_lastLine2;
    quint8 m_model = 0;
    int m_lineCount = 2;
    int m_displayWidth = 20;
    QByteArray m_geometry;
};
