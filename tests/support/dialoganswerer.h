#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

// Answers the application's modal messages and questions (the dialogs with "lbMessage",
// "btOk" and "btCancel") while it lives, and records what they said. Answers are taken in
// order; when they run out, the default answer is used.
class DialogAnswerer : public QObject
{
    Q_OBJECT
public:
    struct Seen {
        QString title;
        QString text;
        bool question = false; // the Cancel button was offered
    };

    explicit DialogAnswerer(const QList<bool> &answers = {}, bool defaultAnswer = true);

    const QList<Seen> &seen() const { return m_seen; }
    int count() const { return m_seen.count(); }
    int questions() const;
    QString lastTitle() const { return m_seen.isEmpty() ? QString() : m_seen.last().title; }
    QString lastText() const { return m_seen.isEmpty() ? QString() : m_seen.last().text; }
    void clear() { m_seen.clear(); }

private:
    void poll();

    QList<bool> m_answers;
    bool m_default;
    QList<Seen> m_seen;
    QPointer<QWidget> m_lastAnswered;
    QTimer m_timer;
};
