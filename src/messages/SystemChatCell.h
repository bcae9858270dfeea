#pragma once
// SystemChatCell: a contact row, W / 320 × 70 high: the round avatar (W / 320 × 50, placeholder
// "set_news") with a clear button over it (`headerButton`, grey when pressed), the name (system
// font 17 + the screen's step), the last message with its faces as pictures (14 + step, grey),
// the day (12 + step, at the right) and the unread dot (8 × 8, red) on the avatar's corner.
// No selection colour. Reuse identifier "SystemChatCell".
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf
class MessageModel;

class SystemChatCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "SystemChatCell";
    static constexpr const char* kPlaceholderImage = "set_news";

    static std::shared_ptr<SystemChatCell> create();
    // The row height: W / 320 × 70.
    static double rowHeight();

    void setContact(const MessageModel& contact);

    const std::shared_ptr<pf::Button>& headerButton() const { return headerButton_; }
    std::string typeName() const override { return "SystemChatCell"; }

    SystemChatCell();

private:
    std::shared_ptr<pf::ImageView> iconImage_;
    std::shared_ptr<pf::Label> titleLabel_;
    std::shared_ptr<pf::Label> contentLabel_;
    std::shared_ptr<pf::Label> timeLabel_;
    std::shared_ptr<pf::Label> pointLabel_;
    std::shared_ptr<pf::Button> headerButton_;
};
