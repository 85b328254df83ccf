#pragma once

#include <QObject>
#include <QString>

// The named child of a test's window; a fatal error when there is none, so that a renamed widget
// stops the test where it is used.
template <typename T>
T *namedChild(const QObject *parent, const char *name)
{
    T *child = parent->findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no widget %s", name);
    return child;
}
