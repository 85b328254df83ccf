/*
 * Gives dialogs an optional frameless window, a switchable Escape key and a one-time deferred
 * onLoad call.
 */
#include "component/basedialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

BaseDialog::BaseDialog(QWidget *parent, bool frameless) : QDialog(parent)
{
    if (frameless)
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::MSWindowsOwnDC);
}

void BaseDialog::onLoad() {}

void BaseDialog::keyPressEvent(QKeyEvent *event)
{
    // When Escape may not close, the key is accepted here so QDialog never sees it and does not
    // reject.
    if (event->key() == Qt::Key_Escape && !escapeCloses) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void BaseDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (loaded)
        return;
    loaded = true;
    QCoreApplication::processEvents();
    // Heavy set-up waits until the window is on screen.
    QTimer::singleShot(50, this, &BaseDialog::onLoad);
    QCoreApplication::processEvents();
}
