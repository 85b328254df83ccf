#pragma once

#include <QHash>
#include <QString>

// The variables the theme's style sheets define in "/*@name:value;*/" comments.
// Filled once by applyTheme(); item delegates read their colours from it.
class ThemeVariables
{
public:
    static bool contains(const QString &name);
    static QString value(const QString &name, const QString &defaultValue = QString());
    static void insert(const QString &name, const QString &value);
    static void clear();

private:
    static QHash<QString, QString> &table();
};
