/*
 * Every 10 ms this checks the active modal widget; a message dialog not answered yet gets its
 * title, text and whether Cancel is shown recorded, then OK or Cancel is clicked.
 */
#include "support/dialoganswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QWidget>

DialogAnswerer::DialogAnswerer(const QList<bool> &answers, bool defaultAnswer)
    : m_answers(answers)
    , m_default(defaultAnswer)
{
    connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::poll);
    m_timer.start(10);
}

int DialogAnswerer::questions() const
{
    int n = 0;
    for (const Seen &s : m_seen)
        n += s.question ? 1 : 0;
    return n;
}

void DialogAnswerer::poll()
{
    QWidget *dialog = QApplication::activeModalWidget();
    // m_lastAnswered keeps a dialog that is still closing from being answered twice; as a QPointer
    // it clears once that dialog is deleted.
    if (!dialog || dialog == m_lastAnswered || !dialog->isVisible())
        return;
    auto *message = dialog->findChild<QLabel *>(QStringLiteral("lbMessage"));
    auto *ok = dialog->findChild<QAbstractButton *>(QStringLiteral("btOk"));
    auto *cancel = dialog->findChild<QAbstractButton *>(QStringLiteral("btCancel"));
    if (!message || !ok)
        return;
    Seen seen;
    seen.title = dialog->windowTitle();
    seen.text = message->text();
    seen.question = cancel && cancel->isVisibleTo(dialog);
    m_seen.append(seen);
    m_lastAnswered = dialog;

    const bool yes = m_answers.isEmpty() ? m_default : m_answers.takeFirst();
    // A message without a visible Cancel is always confirmed, but it still uses up one answer from
    // the list.
    if (yes || !seen.question)
        ok->click();
    else
        cancel->click();
}
