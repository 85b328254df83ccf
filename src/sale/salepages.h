#pragma once

#include "repository/rdtopaymenttype.h"

class Sale;
class SaleDisplay;

// The sale folder's content pages: the payment page (500) and the paused sales (501). They work
// on the open sale, which the sale screen makes known while it runs; without one they cannot
// be opened (activateContent does nothing).
namespace SalePages {

struct Context {
    Sale *sale = nullptr;
    SaleDisplay *display = nullptr;
    RDtoPaymentTypeList paymentTypes;
};
void setContext(const Context &context);
const Context &context();

} // namespace SalePages

void registerSalePages();
