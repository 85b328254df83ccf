/*
 * Checks and stores cash put into or taken out of the drawer outside a sale. parseAmount and
 * checkReason are static input checks that a page can run before saving. record runs the reason
 * check again, and a withdrawal without the above-cash approval first asks expectedCash, which
 * reads the till's day report through the repository. Every refusal goes through refused(), which
 * logs it and returns a failed result with one of the Error codes, so a caller can tell
 * ErrorAboveCash (get a manager and call again with aboveCashApproved) from bad input.
 */
#include "backoffice/cashmovements.h"

#include "backoffice/reportbuilder.h"

#include "logging/log.h"
#include "repository/irepository.h"
#include "sale/saleinput.h"

#include <QCoreApplication>

namespace {

// Logs every refusal with its message, so a refused movement leaves a trace even though nothing is
// stored.
RDtoResult refused(int code, const QString &message)
{
    VX_INFO << "Cash movement refused:" << message;
    return RDtoResult(code, message);
}

} // namespace

CashMovements::CashMovements(IRepository *repository)
    : m_repository(repository)
{
}

RDtoResult CashMovements::parseAmount(const QString &text, qint32 *amount)
{
    if (text.trimmed().isEmpty())
        return refused(ErrorInput, tr("Tutarı yazın."));
    QString error;
    qint32 value = 0;
    if (!SaleInput::parseAmount(text, &value, &error))
        return refused(ErrorInput, error);
    // A value that parses to zero is refused with its own message; *amount is left untouched on
    // every refusal.
    if (value == 0)
        return refused(ErrorInput, tr("Tutar sıfır olamaz."));
    *amount = value;
    return RDtoResult();
}

RDtoResult CashMovements::checkReason(const QString &text, QString *reason)
{
    QString clean;
    // Trimming comes first, then control characters become spaces instead of being dropped, so
    // they still count toward the length; for example "\tKira\n" becomes "Kira".
    for (const QChar c : text.trimmed())
        clean += c.category() == QChar::Other_Control ? QLatin1Char(' ') : c;
    if (clean.size() > MaxReasonLength)
        return refused(ErrorInput, tr("Açıklama en çok %1 karakter olabilir.").arg(MaxReasonLength));
    *reason = clean;
    return RDtoResult();
}

RDtoResult CashMovements::expectedCash(qint32 tillNumber, qint64 *expected)
{
    RDtoDayReport report;
    report.tillNumber = tillNumber;
    // Only the report's figures are used; on a failed report *expected is left untouched and the
    // failure goes back to the caller.
    const RDtoResult result = m_repository->dayReport(&report, false);
    if (result.isSuccess())
        *expected = report.figures.expectedCash();
    return result;
}

RDtoResult CashMovements::record(RDtoCashMovement *movement, bool aboveCashApproved)
{
    // Checked again here although the page parsed it, so a zero or negative amount from any caller
    // is refused before the repository is touched.
    if (movement->amount <= 0)
        return refused(ErrorInput, tr("Tutar sıfırdan büyük olmalı."));
    QString reason;
    RDtoResult result = checkReason(movement->reason, &reason);
    if (!result.isSuccess())
        return result;
    // The cleaned reason is written back, so what is stored and logged is what passed the check.
    movement->reason = reason;
    // Deposits and approved withdrawals skip the day report. Example: with expected 10000, an
    // amount of 10001 is refused with ErrorAboveCash, while 10000 passes because exceedsCash uses
    // a strict >.
    if (movement->kind == RDtoCashMovement::Out && !aboveCashApproved) {
        qint64 expected = 0;
        result = expectedCash(movement->tillNumber, &expected);
        if (!result.isSuccess())
            return result;
        if (exceedsCash(movement->amount, expected))
            return refused(ErrorAboveCash,
                           tr("Çekilecek tutar kasada beklenen nakitten (%1) fazla: yönetici onayı gerekiyor.")
                               .arg(ReportBuilder::money(expected, true)));
    }
    // This is the only place where anything is stored; the log line follows only a successful
    // store.
    result = m_repository->addCashMovement(movement);
    if (result.isSuccess())
        VX_INFO << (movement->kind == RDtoCashMovement::In ? "Cash in" : "Cash out") << movement->amount
                << "till" << movement->tillNumber << "by" << movement->cashierName;
    return result;
}
