/*
 * Every 100 ms, checks whether a DlgQuestion is the visible active modal widget. If so, it stores
 * "title: message" and rejects the dialog, which answers it no.
 */
#include "main/consoledialogs.h"

#include "component/dlgquestion.h"

#include <QApplication>

ConsoleDialogs::ConsoleDialogs()
{
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &ConsoleDialogs::answer);
    m_timer.start();
}

void ConsoleDialogs::answer()
{
    auto *dialog = qobject_cast<DlgQuestion *>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    m_messages << dialog->windowTitle() + QStringLiteral(": ") + dialog->message();
    dialog->reject();
}
