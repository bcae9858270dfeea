#include "core/MessageSettingModel.h"

#include <utility>

#include "platform/foundation/UserDefaults.h"

void MessageSettingModel::storeInDefaults() const {
    auto& defaults = pf::UserDefaults::standard();
    for (const auto& [key, value] : {std::pair{"systemNickName", &systemNickName},
                                     std::pair{"oneselfNickName", &oneselfNickName},
                                     std::pair{"messageTitle", &messageTitle}, std::pair{"portraitUrl", &portraitUrl}}) {
        if (!value->empty()) defaults.setString(key, *value);
    }
    defaults.synchronize();
}
