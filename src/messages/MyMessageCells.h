#pragma once
// The rows of the older my-messages screen (ZqvMyMessageViewController), each with a round
// picture (radius 22) at the left and no selection colour; s is the screen-size font step:
//   MyMessageTableViewCell        a contact: name (16 + s), last message (14 + s), the time of day
//                                 (light grey) and the unread count (white 9 + s on a red badge);
//   MyMessagePublicTableViewCell  someone answered the member's question: name (16 + s), the
//                                 title line and the answer (14 + s), the time, the unread dot;
//   SysMessageTableViewCell       someone commented on the member's answer: name (16 + s), "评论"
//                                 label in RGB(253,55,96), the comment lines (14 + s), the time,
//                                 the unread dot.
// SystemPersonalCell is a row with a picture, a name and a count badge that no screen shows today.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf

class MyMessageTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "MyMessageTableViewCell";
    MyMessageTableViewCell();
    std::shared_ptr<pf::ImageView> productImageView;
    std::shared_ptr<pf::Label> productTitle, productContent, showdate, messageCount;
    void layoutSubviews() override;
    std::string typeName() const override { return "MyMessageTableViewCell"; }
};

class MyMessagePublicTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "MyMessagePublicTableViewCell";
    MyMessagePublicTableViewCell();
    std::shared_ptr<pf::ImageView> iconImageView;
    std::shared_ptr<pf::Label> userNameLabel, easyTitleLabel, easyContentLabel, dateLabel, messagecircle;
    void layoutSubviews() override;
    std::string typeName() const override { return "MyMessagePublicTableViewCell"; }
};

class SysMessageTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "SysMessageTableViewCell";
    SysMessageTableViewCell();
    std::shared_ptr<pf::ImageView> productIconImg;
    std::shared_ptr<pf::Label> productTitle, pinglunLabel, pinglunTitle, pinglunContent, circleLabel, dateLabel;
    void layoutSubviews() override;
    std::string typeName() const override { return "SysMessageTableViewCell"; }
};

class SystemPersonalCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "SystemPersonalCell";
    SystemPersonalCell();
    std::shared_ptr<pf::ImageView> iconImage;
    std::shared_ptr<pf::Label> nameLabel, pointLabel;
    // The badge is a square as wide as its text (in the 14-point system font) plus 4, and never
    // less than its height; a count whose integer value is 0 hides it.
    void layoutSubviews() override;
    std::string typeName() const override { return "SystemPersonalCell"; }
};
