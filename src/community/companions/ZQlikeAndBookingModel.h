#pragma once
// ZQlikeAndBookingModel: one member of a companion post's likers, applicants or partners, as the
// detail reply lists them (`favMembers`, `applicants`, `togethers`).
#include "core/ZqvBaseModel.h"

class ZQlikeAndBookingModel : public ZqvBaseModel {
    QV_FIELDS(ZQlikeAndBookingModel,
              (Text, memberId),
              (Text, headUrl))  // the avatar's address
};
