#pragma once
// ZQTrendMessageModel: one trend message ("msg/findMessagesList"): who it comes from, its text
// (`frontContent`, emotion codes as pictures in `attrFrontContent`), the post it is about
// (`returnId`, its pictures `pcList`) and its relative time. make() derives the shown values once;
// the texts themselves are not edited.
#include <memory>
#include <string>

#include "core/ZqvBaseModel.h"
#include "platform/ui/AttributedString.h"

class ZQTrendMessageModel : public ZqvBaseModel {
    QV_FIELDS(ZQTrendMessageModel,
              (Text, snsNewsId),
              (Text, memberId),
              (Text, userName),
              (Text, headportrait),
              (Text, frontContent),
              (Text, content),
              (Text, returnId),
              (Raw, pcList),
              (Text, createDate),
              (Text, isRead),
              (Text, source),
              (Text, bMemberId),
              (Text, title),
              (Text, type),
              (Text, systemDate))

public:
    static std::shared_ptr<ZQTrendMessageModel> make(const pf::Value& dictionary);

    pf::AttributedString attrFrontContent;
    double contentHeight = 0;
    // The row's height, set by the list when the message is added.
    double cellHeight = 0;

    // The name the row shows: `userName`; without one, the first 11 characters of a `content` of
    // 12 or more; otherwise empty.
    std::string shownName() const;
    // The first picture's address ("" when none).
    std::string pictureAddress() const;
    // The row's height: at least 80 (or the avatar side + 20), else the text, the time line, the
    // avatar side and 25.
    double returnCellHeight() const;
};
