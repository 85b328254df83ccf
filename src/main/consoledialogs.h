#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// For the shell commands: nobody may be at the till to answer a message box or a question
// (a printer out of paper, a database server that does not answer). While this object lives,
// every modal message or question is answered with no, and its text is kept for the console.
class ConsoleDialogs : public QObject
{
    Q_OBJECT
public:
    ConsoleDialogs();

    // "title: text" of each dialog answered so far.
    const QStringList &messages() const { return m_messages; }

private:
    void answer();

    QTimer m_timer;
    QStringList m_messages;
};
