#pragma once
// PCMAllFeedbackModel: one feedback item of "common/searchFeedback" (an element of `data`.`root`),
// in both feedback lists. Every field is optional; a number becomes its decimal text.
//
// - createDate is kept as the service sent it ("yyyy-MM-dd HH:mm:ss"); createDay() is the day
//   shown ("yyyy-MM-dd"), "" for a text of another pattern.
// - userName and mobile are kept as sent, so that a name sent empty ("用户：") differs from no
//   name at all (the author line is hidden when neither came).
// - processingStatus "0" is an item in progress; processingResults "1" one the author confirmed
//   solved; praiseState the member's own vote ("0" useful, "1" not useful, "" none).
// - visible is the item's fold state on screen (folded when the record is built).
#include <optional>
#include <string>

#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"

class PCMAllFeedbackModel : public ZqvBaseModel {
    QV_FIELDS(PCMAllFeedbackModel,
              (Text, id),
              (Text, osVersion),
              (Text, channelCode),
              (Text, deviceName),
              (Text, clientToken),
              (Text, appVersion),
              (Text, email),
              (Raw, mobile),
              (Text, deviceModel),
              (Raw, userName),
              (Text, memberId),
              (Text, createDate),
              (Text, device),
              (Text, descp),
              (Text, remark),
              (Text, usedCount),
              (Text, unUsedCount),
              (Text, processingStatus),
              (AmountText, scoreAmount),  // the points rewarded, as sent
              (Text, praiseState),
              (Text, satisfiedState),
              (Text, processingResults))

public:
    bool visible = false;

    // The day of createDate, "yyyy-MM-dd"; "" when createDate is not "yyyy-MM-dd HH:mm:ss".
    std::string createDay() const;
    bool inProgress() const { return processingStatus == "0"; }
    bool solved() const { return processingResults == "1"; }
    bool hasVoted() const { return !praiseState.empty(); }
    // The author line of the all-feedback list: "用户：<name>", else "用户：<masked mobile>";
    // nullopt when the item came with neither.
    std::optional<std::string> authorLine() const;
};
