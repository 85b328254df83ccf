#pragma once

#include <QString>
#include <QStringList>

// What a setup page shows when it refuses to save: "Kaydedilmedi:" and one line per fault.
QString refusalText(const QStringList &problems);
