#include "core/booking/ContactModel.h"

#include "core/GlobalUtils+Member.h"

ContactModel::ContactModel() { memberID = GlobalUtils::getMemberId(); }
