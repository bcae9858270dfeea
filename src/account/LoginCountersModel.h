#pragma once
// LoginCountersModel: what a login reply's `data` carries that the login keeps as texts beside the
// member record: the member's grade, registration number, creation time, administrator flag and
// number of logins, and the member's points and cash as the service wrote them (AmountText: a
// number by its decimal text, "10.50" stays "10.50", "1e3" stays "1e3").
#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"

class LoginCountersModel : public ZqvBaseModel {
    QV_FIELDS(LoginCountersModel,
              (Text, mrgrade),
              (Text, regisNum),
              (Text, createtime),
              (Text, isAdmin),
              (Text, lognum),
              (AmountText, totalScore),
              (AmountText, totalAmount))
};
