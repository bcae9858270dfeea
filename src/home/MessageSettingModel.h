#pragma once
// MessageSettingModel: the member's messenger settings ("portrait/settingMessage" data), which
// the message centres show.
#include "core/ZqvBaseModel.h"

class MessageSettingModel : public ZqvBaseModel {
    QV_FIELDS(MessageSettingModel,
              (Text, systemNickName),
              (Text, oneselfNickName),
              (Text, messageTitle),
              (Text, portraitUrl))
};
