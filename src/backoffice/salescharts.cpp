/*
 * Builds the two QtCharts pictures of a day's figures, in lira, with no legend and no animation.
 * The returned chart holds the series and axes added to it, and the caller takes the chart.
 * salesPerHour fills in the missing hours, and bestSellers reverses the list order.
 */
#include "backoffice/salescharts.h"

#include "data/dayfigures.h"

#include <QCoreApplication>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QValueAxis>

using namespace QtCharts;

namespace SalesCharts {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("SalesCharts", text);
}

// Lira for the picture only; the figures themselves stay in hundredths.
qreal lira(qint64 hundredths)
{
    // For example, 12550 hundredths gives 125.5.
    return qreal(hundredths) / 100.0;
}

QChart *newChart(const QString &title)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

} // namespace

QChart *salesPerHour(const DayFigures &figures)
{
    QChart *chart = newChart(tr("Saatlere göre satış"));
    auto *set = new QBarSet(tr("Satış"));
    QStringList hours;
    if (!figures.hours.isEmpty()) {
        int next = 0;
        // Every hour from the first listed to the last gets a bar. This relies on hours being
        // ascending: hours 9 and 12 give bars 09, 10, 11 and 12, with 10 and 11 at zero.
        for (int hour = figures.hours.first().hour; hour <= figures.hours.last().hour; ++hour) {
            qint64 amount = 0;
            if (next < figures.hours.size() && figures.hours.at(next).hour == hour)
                amount = figures.hours.at(next++).amount;
            *set << lira(amount);
            hours << QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
        }
    }
    auto *series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto *categories = new QBarCategoryAxis;
    categories->append(hours);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto *values = new QValueAxis;
    // The value labels are whole lira.
    values->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    // Nice numbers are applied after the series is attached, so the range covers the data.
    values->applyNiceNumbers();
    return chart;
}

QChart *bestSellers(const DayFigures &figures)
{
    QChart *chart = newChart(tr("En çok satan 10 ürün"));
    auto *set = new QBarSet(tr("Satış"));
    QStringList names;
    // Bottom to top, so the best seller ends up on top.
    for (int i = figures.bestSellers.size() - 1; i >= 0; --i) {
        const DayFigures::Product &p = figures.bestSellers.at(i);
        *set << lira(p.amount);
        // A name longer than 28 characters is cut to 27 plus an ellipsis, 28 in all.
        QString name = p.name.size() > 28 ? p.name.left(27) + QChar(0x2026) : p.name;
        // The axis keeps one bar per distinct name.
        if (names.contains(name))
            name += QStringLiteral(" #%1").arg(p.productId);
        names << name;
    }
    // The bars are horizontal, so the names run on the left axis and the amounts along the bottom.
    auto *series = new QHorizontalBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto *categories = new QBarCategoryAxis;
    categories->append(names);
    chart->addAxis(categories, Qt::AlignLeft);
    series->attachAxis(categories);
    auto *values = new QValueAxis;
    values->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(values);
    values->applyNiceNumbers();
    return chart;
}

} // namespace SalesCharts
