#include "messages/ChatMessageModel.h"

#include "messages/NotificationDataModel.h"
#include "platform/foundation/Strings.h"

std::shared_ptr<NotificationDataModel> ChatMessageModel::messageRecord(const std::string& ownId) const {
    auto record = std::make_shared<NotificationDataModel>();
    record->ntfContent = content;
    record->ntfCreatTime = createDate;
    record->ntfPushTime = senderNick;
    record->ntfReceive = senderHeadUrl;
    record->memberId = sender;
    record->messageId = messageId;
    record->type = sender == ownId ? 2 : 1;
    record->chartType = length < 0 ? 2 : 1;
    if (record->chartType == 2 && pf::hasSuffix(imageUrl, ".png")) {
        record->bigIcon = pf::Value(pf::replaceAll(imageUrl, ".png", "_small.png"));
    }
    return record;
}
