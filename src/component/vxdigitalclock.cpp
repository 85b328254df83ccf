/*
 * A flat five-digit LCD clock that shows local time as hh:mm and is refreshed by a timer it owns;
 * showTime also keeps the shown text for text().
 */
#include "component/vxdigitalclock.h"

#include <QTimer>

VxDigitalClock::VxDigitalClock(QWidget *parent) : QLCDNumber(parent), m_timer(new QTimer(this))
{
    setSegmentStyle(QLCDNumber::Flat);
    setDigitCount(5);
    connect(m_timer, &QTimer::timeout, this, &VxDigitalClock::refresh);
    // Every 10 s: the minute shown is never more than 10 s late.
    m_timer->start(10000);
    // Shows the time at once rather than after the first 10 s tick.
    refresh();
}

void VxDigitalClock::showTime(const QTime &time)
{
    m_text = time.toString(QStringLiteral("hh:mm"));
    display(m_text);
}

int VxDigitalClock::refreshInterval() const
{
    return m_timer->interval();
}

void VxDigitalClock::refresh()
{
    showTime(QTime::currentTime());
}
