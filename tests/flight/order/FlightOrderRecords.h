#pragma once
// The records a flight order is made of, for the order form's tests with and without the screen.
// The flight: 海岛航空 CA1501 PEK→SHA on 2016-05-03 08:00–10:15, cabin "Y" at 1280.5 (child 640),
// airport tax 50, no fuel surcharge.
#include <memory>
#include <string>

#include "core/booking/ContactModel.h"
#include "core/booking/TravellerModel.h"
#include "flight/search/NewCabinModel.h"
#include "flight/search/NewFlightModel.h"
#include "support/Json.h"

namespace flightorder_test {

using harness::json;

// A flight with cabin "Y"; `extra` adds or replaces keys (a JSON object's inside, e.g.
// R"("channel_Type":"51BOOK")").
inline std::shared_ptr<NewFlightModel> flight(const std::string& extra = "", const std::string& adult = "1280.5",
                                              const std::string& child = "640", const std::string& tax = "50") {
    std::string text = R"({"airlineName":"海岛航空","airlineCode":"CA","flightNo":"CA1501","plantype":"738",)"
                       R"("departureTime":"2016-05-03 08:00","arriveTime":"2016-05-03 10:15","depState":"首都机场",)"
                       R"("arrState":"虹桥机场","orgcity":"PEK","destcity":"SHA","isstop":"0","channel_Type":"WQ",)"
                       R"("fueltax":"0","airporttax":")" +
                       tax + R"(","childFueltax":"0","childAirporttax":"0","cabins":[{"cabinCode":"Y",)"
                             R"("adultTicketPrice":")" +
                       adult + R"(","childTicketprice":")" + child + R"("}])";
    auto f = NewFlightModel::fromDictionary(json(text + "}"));
    if (!extra.empty()) f->initWithDictionary(json("{" + extra + "}"));
    return f;
}
inline std::shared_ptr<NewCabinModel> cabinOf(const std::shared_ptr<NewFlightModel>& f) { return f->cabins.front(); }

inline std::shared_ptr<TravellerModel> traveller(const std::string& name, const std::string& type,
                                                 const std::string& id = "", const std::string& certNo = "") {
    auto t = std::make_shared<TravellerModel>();
    t->userName = name;
    t->type = type;
    t->id = id;
    t->certType = "1";
    t->certNo = certNo.empty() ? "CERT-" + name : certNo;
    return t;
}
inline std::shared_ptr<ContactModel> contact(const std::string& mobile = "13800138000", const std::string& id = "C1") {
    auto c = std::make_shared<ContactModel>();
    c->id = id;
    c->msurname = "王五";
    c->mmobile = mobile;
    return c;
}

}  // namespace flightorder_test
