/*
 * Keeps the theme variables in one function-local static hash, created on first use, which every
 * static method reads or changes; insert overwrites an existing name.
 */
#include "main/themevariables.h"

QHash<QString, QString> &ThemeVariables::table()
{
    static QHash<QString, QString> variables;
    return variables;
}

bool ThemeVariables::contains(const QString &name) { return table().contains(name); }

QString ThemeVariables::value(const QString &name, const QString &defaultValue)
{
    return table().value(name, defaultValue);
}

void ThemeVariables::insert(const QString &name, const QString &value) { table().insert(name, value); }

void ThemeVariables::clear() { table().clear(); }
