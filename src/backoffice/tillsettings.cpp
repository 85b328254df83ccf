/*
 * Reads the till's settings with their defaults and clamps them: a till number below 1 becomes 1,
 * and the discount limit is bounded to 0..100.
 */
#include "backoffice/tillsettings.h"

#include "main/appsettings.h"

TillSettings TillSettings::load()
{
    const AppSettings *settings = AppSettings::instance();
    TillSettings till;
    till.tillNumber = qMax(1, settings->intValue(QStringLiteral("tillNumber"), 1));
    till.cashierName = settings->textValue(QStringLiteral("cashierName"));
    till.maxCashierDiscountPercent =
        qBound(0, settings->intValue(QStringLiteral("maxCashierDiscountPercent"), 10), 100);
    // Blank or whitespace-only header and footer lines are skipped, so an empty "receiptHeader1"
    // next to a filled "receiptHeader2" gives a one-line header.
    for (int i = 1; i <= 4; ++i) {
        const QString line = settings->textValue(QStringLiteral("receiptHeader%1").arg(i)).trimmed();
        if (!line.isEmpty())
            till.receiptTexts.header << line;
    }
    for (int i = 1; i <= 2; ++i) {
        const QString line = settings->textValue(QStringLiteral("receiptFooter%1").arg(i)).trimmed();
        if (!line.isEmpty())
            till.receiptTexts.footer << line;
    }
    return till;
}
