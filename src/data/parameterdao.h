#pragma once

#include "data/basedao.h"

#include <QMap>
#include <QString>
#include <QVariant>

class AutoDisposerList;

// Named text parameters of the terminal, kept in POS_PARAMETER.
class ParameterDao : public BaseDao
{
    Q_OBJECT
public:
    explicit ParameterDao(QObject *parent = nullptr);

    bool createTable();
    // Appends the parameters whose code starts with prefix (all when empty), ordered by code;
    // the number of entries in the list afterwards, or the -9999 of a handled failure.
    int list(AutoDisposerList *list, const QString &prefix = QString());
    bool clearValues(const QString &prefix);
    // An empty value removes the parameter.
    bool setValue(const QString &code, const QString &value);
    bool setValue(const QString &code, int value);
    // Code -> value of every parameter; the caller owns the map.
    QMap<QString, QVariant> *toSettings();
};
