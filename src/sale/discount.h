#pragma once

#include <QtGlobal>

// A discount as the cashier gives it: an amount in hundredths, or a percentage in hundredths
// of a percent. A value of 0 takes the discount away.
struct Discount {
    enum Kind { Amount, Percent };
    Kind kind = Amount;
    qint32 value = 0;

    static Discount amount(qint32 hundredths) { return {Amount, hundredths}; }
    static Discount percent(qint32 hundredthsOfPercent) { return {Percent, hundredthsOfPercent}; }
};
