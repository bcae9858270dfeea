#pragma once
// ZQTrendsDetialModel: one comment on a photo post as "cm/commentList" returns it. make() fills it
// and derives, once: the relative `createDate`, the masked mobile `dealMobile`, the display text
// `attrCommentContent` (emotion codes as pictures; the text itself is not edited), its height in
// the comment row `contentHeight` and the time's width `time_labelWidth`.
#include <memory>
#include <string>

#include "core/ZqvBaseModel.h"
#include "platform/ui/AttributedString.h"

class ZQTrendsDetialModel : public ZqvBaseModel {
    QV_FIELDS(ZQTrendsDetialModel,
              (Text, cmId),
              (Text, ctId),
              (Text, commentContent),
              (Text, createDate),
              (Text, memberId),
              (Text, userName),
              (Text, headportrait),
              (Text, mobile),
              (Text, dealMobile),
              (Int, frontId),
              (Text, commentType),
              (Text, cmMemberId),
              (Text, cmUserName),
              (Text, cmMobile),
              (Raw, cmAnswerList))

public:
    static std::shared_ptr<ZQTrendsDetialModel> make(const pf::Value& dictionary);

    pf::AttributedString attrCommentContent;
    double contentHeight = 0;
    double time_labelWidth = 0;
    // The row's height, set by the detail screen when the comment's page arrives.
    double cellHeight = 0;

    // The name the row shows: `userName`, or the masked mobile when it is empty.
    std::string shownName() const { return userName.empty() ? dealMobile : userName; }
    // The comment row's height for this comment: iw + 10 + 6 + 12 + the text's height.
    double rowHeight() const;
};
