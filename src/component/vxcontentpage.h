#pragma once

#include <QWidget>

// Base of every page of the main window's content stack. A page never knows the window: it
// asks to be closed with closeRequested, and whoever opened it connects that signal to the
// content stack.
class VxContentPage : public QWidget
{
    Q_OBJECT
public:
    explicit VxContentPage(QWidget *parent = nullptr) : QWidget(parent) {}

signals:
    // The page is done (saved, cancelled, ...); the stack removes and deletes it.
    void closeRequested(QWidget *page);
    // The page changed products, categories or groups: whoever shows the catalogue reads it
    // again. Sent before closeRequested.
    void catalogueChanged();
    // The page leads on to another content page (by content id), opened on top of it.
    void contentRequested(int contentId);
};
