#include "flight/order/TROrderInforModel.h"

bool TROrderInforModel::hasAmount() const { return Amounts::read(totalAmount, 2).value_or(0) > 0; }
