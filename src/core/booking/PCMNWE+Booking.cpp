#include "core/booking/PCMNWE+Booking.h"

#include "core/AppSettings.h"

PCMNWE::Request PCMNWE::searchContactWithMemberid(const std::string& memberId, Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "commonContact/search",
                                               pf::Value::makeDict({{"contact.MEmberID", memberId}}),
                                               std::move(handler));
}
