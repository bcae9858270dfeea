// The demo member's staff welfare: "staffWelfare/QueryInternational" answers its fixture (the
// coupons of the year and the points one costs) with the coupons the member exchanged since
// ("staffWelfare/GenerateCouponTicket", kept with the points records) listed in `listCouponEn`
// and taken off `count`, so that after an exchange the welfare page opens the exchanged coupons.
// "staffWelfare/QueryWelfareTemplate" is its fixture as it stands.
#include <algorithm>

#include "app/demo/DemoAnswers.h"

namespace demo {

namespace {

using pf::Value;

std::optional<Reply> queryInternational(const Request& r) {
    Value reply = r.fixtureOrSuccess();
    Value data = reply["data"].isDict() ? reply["data"] : Value::makeDict();
    const Value issued = staffCouponsIssued(r.state);
    const long left = long(data["count"].toInt()) - long(issued.arr().size());
    data.set("count", std::max(0L, left));
    data.set("listCouponEn", issued);
    reply.set("data", data);
    return Reply{200, accepted(std::move(reply))};
}

}  // namespace

void addWelfareAnswers(AnswerTable& table) { table.add("staffWelfare/QueryInternational", queryInternational); }

}  // namespace demo
