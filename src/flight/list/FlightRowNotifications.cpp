#include "flight/list/FlightRowNotifications.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace FlightRowNotifications {

void post(const std::string& name, FlightRowRecord record) {
    pf::NotificationCenter::defaultCenter().post(name, std::make_shared<FlightRowRecord>(std::move(record)));
}

std::shared_ptr<FlightRowRecord> recordOf(const pf::Notification& notification) {
    if (!notification.object) return nullptr;
    return std::static_pointer_cast<FlightRowRecord>(notification.object);
}

std::string resourceOf(const NewFlightModel& flight) { return flight.channel_Type == "WQ" ? "WQ" : "51Book"; }

bool isFirstOrBusiness(const NewCabinModel& cabin) {
    return cabin.cabinText == "头等舱" || cabin.cabinText == "商务舱";
}

// Through the guarded number reader: a text that is no finite number ("NaN", "1e400") reads as
// absent, 0, and so does one past the range of the type it is read into.
float floatOf(const std::string& text) {
    const double d = pf::Value(text).toDouble();
    return std::fabs(d) <= double(FLT_MAX) ? float(d) : 0.0f;
}

long long integerOf(const std::string& text) {
    const double d = pf::Value(text).toDouble();
    return std::fabs(d) < 9.2e18 ? static_cast<long long>(d) : 0;
}

std::string discountText(const std::string& discount, bool dropMissingTenth) {
    const float d = floatOf(discount);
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
    return integerOf(t) < 10 ? t + "折" : "全价";
}

}  // namespace FlightRowNotifications
