#pragma once
// PersonnelModel: a staff member's welfare of the year ("staffWelfare/QueryWelfareTemplate").
// The page reads `workingage` (years of service, decimal text: the flight benefit and whether
// international coupons may be exchanged), `scoreamount` (the points granted to the account) and
// `yearportion` (the period, "2016-2017": the year before the first "-" titles the page); the
// other fields are kept as received (`scoreamount` only when it is a text or a number).
#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"

class PersonnelModel : public ZqvBaseModel {
    QV_FIELDS(PersonnelModel, (Text, id), (Text, mobile), (Text, welfaretype), (AmountText, scoreamount),
              (Text, workingage), (Text, welfaresex), (Text, entrytime), (Text, welfareid), (Text, remark),
              (Text, is_get), (Text, memberId), (Text, gettime), (Text, yearportion), (Text, welfarename))
};
