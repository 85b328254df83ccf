#pragma once

#include <QString>
#include <QStringList>

// What a sale takes from the till's settings ("tillNumber", "cashierName",
// "mergeRepeatedLines", "weighedBarcodePrefixes"). The screen reads the store and hands the
// value over, so the sale itself never touches the settings.
struct SaleSettings {
    qint32 tillNumber = 1;
    QString cashierName;
    // Tapping the product of the last line again raises its quantity instead of adding a line.
    bool mergeRepeatedLines = true;
    QStringList weighedBarcodePrefixes = {QStringLiteral("27"), QStringLiteral("28"), QStringLiteral("29")};
};
