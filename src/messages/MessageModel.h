#pragma once
// MessageModel: one chat contact of the member ("chat/getContactList"): the member chatted with
// (`contactId`, `name`, `headImgUrl`), the last message (`lastMessage`, which may hold face
// names; `lastImgUrl` when it was a picture) and its time "yyyy-MM-dd HH:mm:ss", and how many of
// the contact's messages are unread.
#include "core/ZqvBaseModel.h"

class MessageModel : public ZqvBaseModel {
    QV_FIELDS(MessageModel,
              (Text, lastMsgTime),
              (Text, contactId),
              (Text, headImgUrl),
              (Text, name),
              (Text, lastMessage),
              (Int, newMsgAmount),
              (Text, lastImgUrl))
public:
    static constexpr const char* kPictureMessage = "[图片]";
    // The day of the last message: the part of `lastMsgTime` before its first blank.
    std::string day() const;
};
