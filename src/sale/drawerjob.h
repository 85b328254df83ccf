#pragma once

#include <QObject>

class ICashDrawerDevice;

// Opens the cash drawer: start() returns at once, finished(ok, error) reports with the
// drawer's own message on failure. Without a drawer nothing happens (logged), and it counts
// as done.
class DrawerJob : public QObject
{
    Q_OBJECT
public:
    explicit DrawerJob(ICashDrawerDevice *drawer, QObject *parent = nullptr);
    void start();

signals:
    void finished(bool ok, const QString &error);

private:
    ICashDrawerDevice *m_drawer;
};
