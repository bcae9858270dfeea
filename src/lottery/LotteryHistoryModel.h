#pragma once
// LotteryHistoryModel: one member's participation in a draw (a line of the participation
// history), and the member a detail screen hands to another member's lottery records.
#include "core/ZqvBaseModel.h"

class LotteryHistoryModel : public ZqvBaseModel {
    QV_FIELDS(LotteryHistoryModel,
              (Text, name),          // the user name; empty: the masked mobile is shown
              (Text, ipAddress),     // the member's location
              (Text, createDate),    // when the member joined
              (Text, inputNumber),   // the participations of this join
              (Text, headportrait),  // the avatar address
              (Text, mobile),
              (Text, memberId))
};
