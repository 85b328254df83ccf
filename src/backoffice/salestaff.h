#pragma once

class IRepository;
class QWidget;
class Sale;

// Ties the open sale to the till's staff: the cashier logged in rings up its documents (the
// setting "cashierName" while nobody is), and voiding lines, cancelling the sale and a
// discount above "maxCashierDiscountPercent" ask for a manager's PIN, on a pad over
// dialogParent, unless a manager is logged in or no cashiers are defined. GUI thread only.
namespace SaleStaff {

void attach(Sale *sale, QWidget *dialogParent, IRepository *repository);

} // namespace SaleStaff
