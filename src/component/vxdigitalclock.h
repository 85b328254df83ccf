#pragma once

#include <QLCDNumber>
#include <QTime>

class QTimer;

// The header clock: local time as "hh:mm", refreshed every 10 seconds.
class VxDigitalClock : public QLCDNumber
{
    Q_OBJECT
public:
    explicit VxDigitalClock(QWidget *parent = nullptr);

    // What the clock shows now ("09:05").
    QString text() const { return m_text; }
    void showTime(const QTime &time);
    int refreshInterval() const;

public slots:
    void refresh();

private:
    QTimer *m_timer;
    QString m_text;
};
