#pragma once

#include <QDialog>

// Base of the application's dialogs: optional frameless window, an Escape key that can be
// disabled, and onLoad(), run once shortly after the first show (when the window is up).
class BaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BaseDialog(QWidget *parent = nullptr, bool frameless = false);

    bool isLoaded() const { return loaded; }
    bool escapeClosesDialog() const { return escapeCloses; }
    void setEscapeCloses(bool on) { escapeCloses = on; }

public slots:
    virtual void onLoad();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

    bool loaded = false;
    bool escapeCloses = true;
};
