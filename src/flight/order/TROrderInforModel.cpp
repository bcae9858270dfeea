#include "flight/order/TROrderInforModel.h"

bool TROrderInforModel::hasAmount() const { return Amounts::shownNumber(totalAmount) > 0; }
