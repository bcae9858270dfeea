#pragma once
// IndexDetailModel: the member's unread counts of the community ("snsindex/getIndexDetail"):
// notices, chat messages, questions, companion posts and photo posts. A count the reply lacks
// (or sends as null) is 0.
#include "core/ZqvBaseModel.h"

class IndexDetailModel : public ZqvBaseModel {
    QV_FIELDS(IndexDetailModel,
              (Int, noticeCount),
              (Int, chatCount),
              (Int, qaCount),
              (Int, meteCount),
              (Int, dtCount))
};
