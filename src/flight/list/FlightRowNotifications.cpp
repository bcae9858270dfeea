#include "flight/list/FlightRowNotifications.h"

#include <cstdio>

#include "core/Amounts.h"

namespace FlightRowNotifications {

void post(const std::string& name, FlightRowRecord record) {
    pf::NotificationCenter::defaultCenter().post(name, std::make_shared<FlightRowRecord>(std::move(record)));
}

std::shared_ptr<FlightRowRecord> recordOf(const pf::Notification& notification) {
    if (!notification.object) return nullptr;
    return std::static_pointer_cast<FlightRowRecord>(notification.object);
}

std::string resourceOf(const NewFlightModel& flight) { return flight.channel_Type == "WQ" ? "WQ" : "51Book"; }

std::string discountText(const std::string& discount, bool dropMissingTenth) {
    const float d = Amounts::floatValue(discount);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", double(d * 10.0f));
    const std::string cut = std::string(buffer).substr(0, 3);
    const size_t point = cut.find('.');
    const std::string whole = cut.substr(0, point);
    if (point == std::string::npos) return dropMissingTenth ? whole : cut;
    const std::string tenth = cut.substr(point + 1);
    if (tenth == "0" || (dropMissingTenth && tenth.empty())) return whole;
    return cut;
}

std::string discountLabel(const std::string& discount) {
    const std::string t = discountText(discount, true);
    return Amounts::leadingInteger(t) < 10 ? t + "折" : "全价";
}

}  // namespace FlightRowNotifications
