#include "flight/order/TROrderInforModel.h"

#include "flight/search/FlightNumbers.h"

bool TROrderInforModel::hasAmount() const {
    return !FlightNumbers::asWritten(totalAmount).empty() && Amounts::realValue(totalAmount) > 0;
}
