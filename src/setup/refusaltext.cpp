/*
 * Puts the translated heading first, then each problem on its own bulleted line.
 */
#include "setup/refusaltext.h"

#include <QCoreApplication>

QString refusalText(const QStringList &problems)
{
    return QCoreApplication::translate("SetupPages", "Kaydedilmedi:") + QStringLiteral("\n• ")
           + problems.join(QStringLiteral("\n• "));
}
