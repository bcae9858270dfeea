#include "flight/list/PCMNWE+FlightList.h"

#include "core/AppSettings.h"
#include "flight/list/FlightDayList.h"
#include "flight/search/NewFlightModel.h"

namespace {

using Day = std::shared_ptr<FlightDayList>;

}  // namespace

PCMNWE::Request PCMNWE::getFlightList(const FlightListQuery& q, const std::string& cabinClass, Handler handler) {
    pf::Value form = pf::Value::makeDict({{"orgCity", q.orgCity}, {"dstCity", q.dstCity}, {"fltDate", q.fltDate}});
    if (q.returnDate) form.set("returnDate", *q.returnDate);
    if (q.isTask) form.set("isTask", *q.isTask);
    // The day's records, with their cabin facts, sort keys and orders and the lowest prices of the
    // cabin class asked for, are made off the main thread as the reply arrives.
    auto day = ZqvNetAPIClient::mapping<Day>([cabinClass](ReplyData& data) {
        return std::make_shared<FlightDayList>(NewFlightModel::listFromReply(data), cabinClass);
    });
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + kFlightListPath, form, std::move(day),
                                               std::move(handler));
}

std::shared_ptr<FlightDayList> PCMNWE::flightDay(const ServiceReply& reply) {
    const Day* mapped = reply.mappedAs<Day>();
    return mapped && *mapped ? *mapped : std::make_shared<FlightDayList>();
}
