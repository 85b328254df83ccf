/*
 * Checks customer cards before they are stored. tidy() normalises the fields, and problems() then
 * lists every rule the tidied card breaks, rather than stopping at the first.
 */
#include "catalogue/customerrules.h"

#include "catalogue/taxnumber.h"
#include "repository/rdtocustomer.h"
#include "util/format.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace CustomerRules {

namespace {

// Texts are translated under the "CustomerRules" context, since a free function has no tr() of its
// own.
QString tr(const char *text) { return QCoreApplication::translate("CustomerRules", text); }

QString tooLong(const QString &what, int max)
{
    return tr("%1 en çok %2 karakter olabilir").arg(what).arg(max);
}

} // namespace

void tidy(RDtoCustomer &c)
{
    c.code = c.code.trimmed();
    c.name = c.name.trimmed();
    // A phone made only of blanks becomes empty and is not passed to cleanPhone.
    c.phone = c.phone.trimmed().isEmpty() ? QString() : Format::cleanPhone(c.phone);
    c.email = c.email.trimmed();
    c.taxOffice = c.taxOffice.trimmed();
    // simplified() first turns tabs and line breaks into spaces, so "123 456\t7890" becomes
    // "1234567890".
    c.taxNumber = c.taxNumber.simplified().remove(QLatin1Char(' '));
    c.address = c.address.trimmed();
    c.notes = c.notes.trimmed();
}

QStringList problems(const RDtoCustomer &c)
{
    QStringList found;
    if (c.code.size() > MaxCodeLength)
        found << tooLong(tr("kod"), MaxCodeLength);
    if (c.name.isEmpty())
        found << tr("ad boş olamaz");
    else if (c.name.size() > MaxNameLength)
        found << tooLong(tr("ad"), MaxNameLength);
    static const QRegularExpression tenDigits(QStringLiteral("^\\d{10}$"));
    // After tidy, a phone must be exactly ten digits, such as "5321234567".
    if (!c.phone.isEmpty() && !tenDigits.match(c.phone).hasMatch())
        found << tr("telefon numarası alan koduyla birlikte 10 haneli olmalı");
    static const QRegularExpression email(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    // A too-long e-mail is reported by its length only, without the pattern check. The pattern
    // wants one "@", a dot after it and no blanks.
    if (c.email.size() > MaxEmailLength)
        found << tooLong(tr("e-posta"), MaxEmailLength);
    else if (!c.email.isEmpty() && !email.match(c.email).hasMatch())
        found << tr("e-posta adresi geçersiz");
    if (c.taxOffice.size() > MaxTaxOfficeLength)
        found << tooLong(tr("vergi dairesi"), MaxTaxOfficeLength);
    const QString taxProblem = TaxNumber::problem(c.taxNumber);
    // An empty text from TaxNumber::problem means the number passes.
    if (!taxProblem.isEmpty())
        found << taxProblem;
    if (c.address.size() > MaxAddressLength)
        found << tooLong(tr("adres"), MaxAddressLength);
    if (c.notes.size() > MaxNotesLength)
        found << tooLong(tr("notlar"), MaxNotesLength);
    return found;
}

} // namespace CustomerRules
