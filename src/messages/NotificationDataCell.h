#pragma once
// NotificationDataCell: a row of the messenger feed or of a private chat, drawn from its frame
// model: a centred time line (the system font 12 + step, light grey), the avatar (round, taking
// touches), the sender's name (11 points, light grey) and the bubble, a button with the
// stretchable picture "messageLeft_bg_img" (`type` 1) or "img" (otherwise) that does not darken
// when pressed. The list owner puts the bubble's content into contentBtn() after setFrameModel().
//
// Avatar and name: a messenger record on the left shows the messenger (MessengerDefaults: the
// uploaded picture or `portraitUrl`; `systemNickName`, else "澜享汇"), on the right the member (the
// own picture; `oneselfNickName`, else "阁下"); a chat record shows the sender (`ntfReceive`,
// `ntfPushTime`). "Left" here means `type` 1, while the frame model puts only `type` 2 on the right.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf
class NotificationDataFrameModel;

class NotificationDataCell : public pf::TableViewCell {
public:
    static constexpr const char* kLeftBubbleImage = "messageLeft_bg_img";
    static constexpr const char* kRightBubbleImage = "img";

    NotificationDataCell(pf::TableViewCellStyle style, std::string reuseIdentifier);

    // Lays out and fills the time line, avatar, name and bubble (not the bubble's content).
    void setFrameModel(std::shared_ptr<NotificationDataFrameModel> frameModel);

    const std::shared_ptr<pf::ImageView>& iconView() const { return iconView_; }
    const std::shared_ptr<pf::Button>& contentBtn() const { return contentBtn_; }

    std::string typeName() const override { return "NotificationDataCell"; }

private:
    std::shared_ptr<NotificationDataFrameModel> frameModel_;
    std::shared_ptr<pf::Label> timeLabel_;
    std::shared_ptr<pf::ImageView> iconView_;
    std::shared_ptr<pf::Button> contentBtn_;
    std::shared_ptr<pf::Label> nameLabel_;
};

// NotificationIconCell: the same row, the kind the private chat uses for picture messages.
class NotificationIconCell : public NotificationDataCell {
public:
    using NotificationDataCell::NotificationDataCell;
    std::string typeName() const override { return "NotificationIconCell"; }
};
