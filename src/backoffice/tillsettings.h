#pragma once

#include "sale/receiptbuilder.h"

#include <QString>

// What the back-office pages take from the settings: "tillNumber" (1), "cashierName" (the name
// on documents while nobody is logged in), "maxCashierDiscountPercent" (10: larger discounts
// need a manager) and the receipt's own lines ("receiptHeader1" to "receiptHeader4",
// "receiptFooter1", "receiptFooter2").
struct TillSettings {
    qint32 tillNumber = 1;
    QString cashierName;
    qint32 maxCashierDiscountPercent = 10;
    ReceiptTexts receiptTexts;

    static TillSettings load();
};
