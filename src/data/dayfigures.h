#pragma once

#include <QJsonObject>
#include <QString>
#include <QVector>

// What a till did in (part of) a business day, as the X and Z reports show it. Amounts in
// hundredths and quantities in thousandths, summed in 64 bits. Only finished sales count
// towards the sales, payments, VAT and products; voided lines and cancelled sales are
// counted apart. A Z report stores these figures (toJson), so a reprint shows what was printed.
struct DayFigures {
    struct Payment {
        QString name;
        qint32 kind = 0; // 0 cash, 1 card, 2 other
        qint64 count = 0;
        qint64 amount = 0;   // what it paid of the sales
        qint64 tendered = 0; // what was handed over
        qint64 change = 0;   // what went back
    };
    struct Vat {
        qint32 rate = 0;
        qint64 gross = 0; // VAT included
        qint64 base = 0;
        qint64 vat = 0;
    };
    struct Hour {
        int hour = 0;
        qint64 count = 0;
        qint64 amount = 0;
    };
    struct Product {
        qint32 productId = 0;
        QString name;
        qint64 quantity = 0;
        qint64 amount = 0;
    };

    qint64 receiptCount = 0;
    qint32 firstReceipt = 0; // 0 when there is no receipt
    qint32 lastReceipt = 0;
    qint64 grossTotal = 0;    // before discounts
    qint64 discountTotal = 0; // line and sale discounts
    qint64 netTotal = 0;      // what the receipts came to
    qint64 voidedCount = 0;
    qint64 voidedAmount = 0;
    qint64 cancelledCount = 0;
    qint64 cancelledAmount = 0;
    qint64 cashInCount = 0;
    qint64 cashIn = 0;
    qint64 cashOutCount = 0;
    qint64 cashOut = 0;
    qint64 reprintCount = 0;
    QVector<Payment> payments; // by kind, then name
    // Only in a full reading (the Z report):
    QVector<Vat> vat;            // by rate; each receipt's VAT rounded once per rate, as printed
    QVector<Hour> hours;         // hours with sales, ascending
    QVector<Product> bestSellers; // the ten with the largest sales

    // Cash payments as handed over, and the change given back.
    qint64 cashTendered() const;
    qint64 changeGiven() const;
    // What the drawer should hold: cash payments - change + cash in - cash out.
    qint64 expectedCash() const;

    QJsonObject toJson() const;
    static DayFigures fromJson(const QJsonObject &json);
};
