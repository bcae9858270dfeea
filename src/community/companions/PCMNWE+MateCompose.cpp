#include "community/companions/PCMNWE+MateCompose.h"

#include "core/AppSettings.h"
#include "platform/foundation/Strings.h"

PCMNWE::Request PCMNWE::currentServiceTime(Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "snsindex/getCurTime", pf::Value(),
                                               std::move(handler));
}

PCMNWE::Request PCMNWE::uploadMatePictures(const std::vector<std::shared_ptr<pf::Image>>& images, Handler handler) {
    return ZqvNetAPIClient::postImagesRequestWithUrl(AppSettings::shared().mainBase() + "tripmate/uploadPictures",
                                                     pf::Value(), images, "files", std::move(handler));
}

PCMNWE::Request PCMNWE::createMate(const NewMate& mate, Handler handler) {
    pf::Value pictures = pf::Value::makeArray();
    for (const auto& address : mate.pictures) pictures.push(address);
    auto fields = pf::Value::makeDict({{"memberId", mate.memberId},
                                       {"mateType", mate.mateType},
                                       {"meetAddress", mate.meetAddress},
                                       {"toCity", mate.meetAddress},
                                       {"fromCity", mate.fromCity},
                                       {"startTime", mate.startTime},
                                       {"feeExplain", mate.feeExplain},
                                       {"tripExplain", mate.tripExplain},
                                       {"mateConditions", mate.mateConditions},
                                       {"mateAmount", pf::format("%ld", mate.mateAmount)}});
    fields.set("pictures", pictures);
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "tripmate/createMate", fields,
                                               std::move(handler));
}
