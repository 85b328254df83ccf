#pragma once

namespace QtCharts {
class QChart;
}
struct DayFigures;

// The pictures of a day's figures, for the Z report's screen view and its PDF: sales per hour
// as bars, and the ten best-selling products. The caller owns the charts.
namespace SalesCharts {

// Every hour from the first to the last one with sales, in lira.
QtCharts::QChart *salesPerHour(const DayFigures &figures);
// Horizontal bars, the best seller on top.
QtCharts::QChart *bestSellers(const DayFigures &figures);

} // namespace SalesCharts
