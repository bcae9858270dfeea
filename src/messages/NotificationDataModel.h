#pragma once
// NotificationDataModel: one message of the messenger feed (the pushed messages, shown as a chat
// with the member's messenger) or of a private chat. The list owner sets the local fields:
// `showTime` (whether the row shows its time line), `type` (1 left: the messenger or the other
// member; 2 right: the member) and `chartType` (chat: 1 text, 2 picture; 0 in the feed).
//
// A messenger record is one whose `ntfCreatTime` equals its `ntfPushTime`: every record of the
// feed. The chat keeps the sender's nickname in `ntfPushTime` and avatar address in `ntfReceive`.
#include "core/ZqvBaseModel.h"

class NotificationDataModel : public ZqvBaseModel {
    QV_FIELDS(NotificationDataModel,
              (Int, id),
              (Text, ntfContent),
              (Text, ntfCreatTime),
              (Text, ntfCreater),
              (Int, ntfStatus),
              (Text, ntfTitle),
              (Text, isPushed),
              (Text, pushType),
              (Text, languageFlag),
              (Text, ntfPushTime),
              (Text, ntfReceive),
              (Text, ntfMemo),
              (Text, pushRole),
              (Text, paramVal),
              (Text, redirectUrl),
              (Text, redirectTitle),
              (Raw, bigIcon),
              (Text, memberId),
              (Text, messageId),
              (Flag, showTime),
              (Int, type),
              (Int, chartType))
public:
    bool isMessengerRecord() const { return ntfCreatTime == ntfPushTime; }
};
