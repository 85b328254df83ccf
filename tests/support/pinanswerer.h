#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QWidget;

// Answers the manager PIN pads (ManagerPinDialog) that come up while it lives, as a manager
// at the till would: each answer is typed on the pad's keyboard and entered; an empty answer
// leaves the pad with "Vazgeç". When the answers run out, pads are left.
//     PinAnswerer answerer({"0000", "9753"});   // a wrong PIN, then the manager's
class PinAnswerer : public QObject
{
    Q_OBJECT
public:
    explicit PinAnswerer(const QStringList &answers);

    // The reason each pad gave, in order of the pads.
    const QStringList &reasons() const { return m_reasons; }
    // What the pad said after each PIN that did not open it.
    const QStringList &messages() const { return m_messages; }
    int pads() const { return m_reasons.size(); }

private:
    void poll();

    QStringList m_answers;
    QStringList m_reasons;
    QStringList m_messages;
    QPointer<QWidget> m_current;
    QTimer m_timer;
};
