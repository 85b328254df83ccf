#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;

// Prints back-office lines (a slip, a report, a receipt copy) on the receipt printer, after
// whatever they record has been stored, and opens the cash drawer when asked. A failed print
// asks whether to try again; finished() reports either way. Without a printer nothing is
// printed and it counts as done.
class PrintRun : public QObject
{
    Q_OBJECT
public:
    // Deletes itself after finished().
    static PrintRun *start(QWidget *parent, const QStringList &lines, bool openDrawer);

    // Characters per line of the receipt printer; 42 without one (what the screen shows then).
    static int lineWidth();

signals:
    void finished(bool printed);

private:
    PrintRun(QWidget *parent);

    QPointer<QWidget> m_parent;
    bool m_printed = true;
};
