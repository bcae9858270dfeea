#pragma once
// PersonalCenterHeadModel: a member's public profile as the member home page receives it. The
// personal centre completes it; the community screens read the member's name.
#include "core/ZqvBaseModel.h"

class PersonalCenterHeadModel : public ZqvBaseModel {
    QV_FIELDS(PersonalCenterHeadModel,
              (Text, name),  // the member's display name; may be empty
              (Text, headImgUrl),     // the avatar's address
              (Text, frontPhotoUrl))  // the cover picture's address
};
