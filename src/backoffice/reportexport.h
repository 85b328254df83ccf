#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class RDtoDayReport;

// A day report written to a file: CSV for a spreadsheet (UTF-8 with a byte order mark,
// ";" between fields, amounts with the locale's decimal separator, as a Turkish spreadsheet
// reads them), or an A4 PDF with the report's lines and the charts of SalesCharts.
namespace ReportExport {

QByteArray csv(const RDtoDayReport &report);
// False with the reason in *error when the file cannot be written.
bool writeCsv(const QString &path, const RDtoDayReport &report, QString *error);
bool writePdf(const QString &path, const RDtoDayReport &report, const QStringList &lines, int width,
              QString *error);

// The folder exports go to: the setting "reportFolder", else "raporlar" in the till's data folder.
QString folder();
// "Z-1-0005" for Z 5 of till 1, "X-1-20250312-1430" for an X.
QString baseName(const RDtoDayReport &report);

} // namespace ReportExport
