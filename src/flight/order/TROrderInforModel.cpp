#include "flight/order/TROrderInforModel.h"

#include <cstdlib>

bool TROrderInforModel::hasAmount() const { return std::strtod(totalAmount.c_str(), nullptr) > 0; }
