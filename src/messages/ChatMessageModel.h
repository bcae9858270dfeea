#pragma once
// ChatMessageModel: one message of a private chat as "chat/viewMessages" lists it. The chat turns
// it into a message record (NotificationDataModel) for its bubble rows: `content` the text (face
// names stand in it as text), `createDate` "yyyy-MM-dd HH:mm:ss", the sender's nickname, avatar
// and member id, `messageId` (a number or a digit string), `length` negative for a picture, whose
// address is `imageUrl`.
#include <memory>
#include <string>

#include "core/ZqvBaseModel.h"

class NotificationDataModel;

class ChatMessageModel : public ZqvBaseModel {
    QV_FIELDS(ChatMessageModel,
              (Text, content),
              (Text, createDate),
              (Text, senderNick),
              (Text, senderHeadUrl),
              (Text, sender),
              (Text, messageId),
              (Int, length),
              (Text, imageUrl))
public:
    // The message record of a bubble row: `type` 2 for the member's own message (`sender` is
    // `ownId`), else 1; `chartType` 2 (picture) for a negative length, else 1 (text); a picture
    // whose address ends in ".png" shows its thumbnail (".png" → "_small.png"), any other none.
    std::shared_ptr<NotificationDataModel> messageRecord(const std::string& ownId) const;
};
