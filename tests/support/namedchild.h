#pragma once

#include <QObject>
#include <QWidget>

// The descendant of parent with that object name and type, found through the widget tree as a
// form names it; a missing one stops the test program, naming the widget.
template <typename T = QWidget>
T *namedChild(const QObject *parent, const char *name)
{
    T *child = parent->findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no widget %s", name);
    return child;
}
