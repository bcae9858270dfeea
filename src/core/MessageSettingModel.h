#pragma once
// MessageSettingModel: the member's messenger settings ("portrait/settingMessage" data): the
// messenger's nickname, how it addresses the member, the message centre's title and the address
// of the messenger's picture. The home pane and the message centres keep them in the user
// defaults of the same names.
#include "core/ZqvBaseModel.h"

class MessageSettingModel : public ZqvBaseModel {
    QV_FIELDS(MessageSettingModel,
              (Text, systemNickName),
              (Text, oneselfNickName),
              (Text, messageTitle),
              (Text, portraitUrl))
public:
    // Stores each field that is not empty in the user default of its name (an empty one leaves
    // the stored value) and writes the defaults through.
    void storeInDefaults() const;
};
