#pragma once

#include "component/vxcontentpage.h"
#include "repository/rdtodayreport.h"

#include <QList>
#include <QStringList>

namespace Ui {
class ZReportPage;
}
namespace QtCharts {
class QChartView;
}
class IRepository;

// "Z Raporu" (content page 201, opened only with a manager's approval): the open day as its Z
// would read, or a stored Z, as text beside a bar chart of sales per hour and the ten best
// sellers. "Z Raporu Al" closes the business day (after a yes/no question) and prints the Z;
// a stored Z can be shown, printed again and exported as PDF or CSV, never taken twice.
class ZReportPage : public VxContentPage
{
    Q_OBJECT
public:
    explicit ZReportPage(IRepository *repository, QWidget *parent = nullptr);
    ~ZReportPage() override;

    QString message() const;
    QString preview() const;
    // The report shown: index 0 is the open day, then the stored Z reports, newest first.
    int reportCount() const;
    void showReport(int index);
    const RDtoDayReport &shownReport() const { return m_shown; }
    const QStringList &reportLines() const { return m_lines; }
    QtCharts::QChartView *hourChart() const { return m_hourView; }
    QtCharts::QChartView *bestSellerChart() const { return m_productView; }

    // Closes the day (asks first) and prints its Z; true when the Z was taken.
    bool takeZ();
    bool printShown();
    // Writes the shown report to the export folder; the file's path, or empty (with a message).
    QString exportPdf();
    QString exportCsv();

private:
    void reload(int index);
    void showMessage(const QString &text);
    // Writes the shown report as ".pdf" or ".csv" into the export folder.
    QString exportTo(const QString &suffix);

    Ui::ZReportPage *ui;
    IRepository *m_repository;
    QList<RDtoDayReport> m_stored;
    RDtoDayReport m_shown;
    QStringList m_lines;
    QtCharts::QChartView *m_hourView;
    QtCharts::QChartView *m_productView;
};
