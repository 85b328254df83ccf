#pragma once

#include <QString>
#include <QStringList>

class QMainWindow;
class QWidget;
class VxMainWindow;

// "voxenta --screenshot FILE [--document N] [--menu] [--tap ID]... [--scan CODE]... [--payment]":
// start as usual, wait until the window has initialised and painted, save it as a PNG and quit
// (exit code 0, or 1 with a message on standard error when the file cannot be written).
// On a till with its own database, --tap taps the product of that id and --scan enters a
// barcode (both may repeat; they ring up a real sale), and --payment opens the payment page.
class ScreenshotOption
{
public:
    static ScreenshotOption fromArguments(const QStringList &arguments);

    bool enabled() const { return !file.isEmpty(); }
    // Arms the window: the shot is taken after its deferred initialisation.
    void arm(VxMainWindow *window) const;
    // Saves the window's picture; false with `error` set when the file cannot be written.
    static bool save(QWidget *window, const QString &file, QString *error);

    QString file;
    int document = -1;
    bool menu = false;
    QStringList taps;
    QStringList scans;
    bool payment = false;
    QString problem; // a malformed option, reported instead of starting
};
