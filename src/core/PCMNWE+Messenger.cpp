#include "core/PCMNWE+Messenger.h"

#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"

PCMNWE::Request PCMNWE::settingMessage(Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + "portrait/settingMessage",
                                               pf::Value::makeDict({{"mumberId", GlobalUtils::getMemberId()}}),
                                               std::move(handler));
}
