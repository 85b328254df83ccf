/*
 * Answers manager PIN dialogs by polling every 10 ms for the active modal widget, so it acts only
 * while the test runs the event loop. Each newly seen dialog adds its reason label's text, and
 * each poll types the next answer or clicks cancel when that answer is empty or none remain.
 */
#include "support/pinanswerer.h"

#include "backoffice/managerpindialog.h"
#include "backoffice/pinpad.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

PinAnswerer::PinAnswerer(const QStringList &answers)
    : m_answers(answers)
{
    connect(&m_timer, &QTimer::timeout, this, &PinAnswerer::poll);
    m_timer.start(10);
}

void PinAnswerer::poll()
{
    auto *dialog = qobject_cast<ManagerPinDialog *>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    // A dialog is counted once: m_current remembers it across polls.
    if (dialog != m_current) {
        m_current = dialog;
        m_reasons << dialog->findChild<QLabel *>(QStringLiteral("lbReason"))->text();
    }
    PinPad *pad = dialog->pinPad();
    // A locked pad is left alone until it unlocks; the answer is not used up meanwhile.
    if (pad->isLocked())
        return;
    if (m_answers.isEmpty() || m_answers.first().isEmpty()) {
        if (!m_answers.isEmpty())
            m_answers.removeFirst();
        dialog->findChild<QPushButton *>(QStringLiteral("btCancel"))->click();
        return;
    }
    QTest::keyClicks(pad, m_answers.takeFirst());
    QTest::keyClick(pad, Qt::Key_Return);
    // Still visible after Return means the PIN was refused, so the pad's message is recorded.
    if (dialog->isVisible())
        m_messages << pad->message();
}
