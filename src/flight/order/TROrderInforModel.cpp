#include "flight/order/TROrderInforModel.h"

bool TROrderInforModel::hasAmount() const { return pf::Value(totalAmount).toDouble() > 0; }
