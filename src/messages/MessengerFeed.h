#pragma once
// MessengerFeed: the pushed list as the feed shows it. In reply order, each message becomes a
// record whose `type` is 2 when its `pushRole` is "2", else 1, and whose time line shows for the
// first message and for each message 301 seconds or more after the last one that showed its time
// (times read as "yyyy-MM-dd HH:mm:ss", whole seconds; an unreadable time counts as 0).
// A message holding "邀请一个好友" becomes two bubbles cut at "这可真是" (the second starting with
// it); else one holding "绝不偷懒" two cut after "赚下去！". Each bubble is a copy of the record with
// its own text, without the page address and title; the first leads nowhere (no push type). The
// rows are then sorted by their time text, stably.
//
// The message centre's pages keep the system messages apart: with `separateSystem` a whole
// message titled "系统消息" goes to `system` (in reply order) instead of the rows; its time line
// still counts.
#include <memory>
#include <vector>

#include "messages/NotificationDataFrameModel.h"

class NotificationDataModel;

namespace MessengerFeed {

inline constexpr const char* kTimePattern = "yyyy-MM-dd HH:mm:ss";
inline constexpr long kTimeLineGap = 301;  // seconds
inline constexpr const char* kSystemTitle = "系统消息";

using Frames = std::vector<std::shared_ptr<NotificationDataFrameModel>>;

struct Rows {
    Frames rows;
    long splitCount = 0;  // messages shown as two bubbles
    Frames system;        // with separateSystem: the system messages
};

// Runs on any thread: it reads nothing but the messages and the metrics.
Rows map(const std::vector<std::shared_ptr<NotificationDataModel>>& messages, const NotificationRowMetrics& metrics,
         bool separateSystem = false);

}  // namespace MessengerFeed
