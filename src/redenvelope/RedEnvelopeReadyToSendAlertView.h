#pragma once
// RedEnvelopeReadyToSendAlertView: the full-screen sheet "红包已包好" raised once the service has
// made or re-issued an envelope. Over a backdrop of black at 0.6 it shows the envelope picture
// "hongbaobgnew" (300 × 422, 75 points from the top) with the member's round avatar (the user
// default `avatarUrl`, "set_news" until it loads or without one), the title and two choices:
// "发送给微信好友" (0) and "发送给微信朋友圈" (1); below the picture, the tip that warns against
// returning to the application while WeChat is open. When the tip ends lower than 10 points above
// the screen's bottom, the sheet's content grows so that the tip scrolls into view.
//
// The sheet only reports the choice; its caller hides it. It has no close control and the
// backdrop takes no tap. A new sheet is made for each use; only its superview keeps it.
#include <functional>
#include <memory>

#include "platform/lists/ScrollView.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf

class RedEnvelopeReadyToSendAlertView : public pf::ScrollView {
public:
    using ChoiceHandler = std::function<void(RedEnvelopeReadyToSendAlertView& sheet, unsigned long index)>;

    static constexpr const char* kTitle = "红包已包好";
    static constexpr const char* kToFriend = "发送给微信好友";
    static constexpr const char* kToTimeline = "发送给微信朋友圈";
    static constexpr const char* kTip =
        "小贴士：打开微信红包时请尽量不要中途进行返回澜享汇的操作（分享成功后即可随意操作）。未抢完的红包余额将在24小时后返回到你的账户中，或您可继续发送此红包。";
    static constexpr const char* kPicture = "hongbaobgnew";
    static constexpr const char* kAvatarPlaceholder = "set_news";

    static std::shared_ptr<RedEnvelopeReadyToSendAlertView> create();

    void setTapButtonAtIndexHandle(ChoiceHandler handler) { handler_ = std::move(handler); }
    // Covers the view and shows the sheet (the picture springs in from 0.1 when animated).
    void showInView(const std::shared_ptr<pf::View>& view, bool animated);
    // Fades the sheet out (0.25 s when animated), removes it and drops the callback.
    void hideWithAnimated(bool animated);

    void layoutSubviews() override;
    std::string typeName() const override { return "RedEnvelopeReadyToSendAlertView"; }

    RedEnvelopeReadyToSendAlertView();

private:
    void setupViews();
    void choose(unsigned long index);

    std::shared_ptr<pf::ImageView> alertView_;
    std::shared_ptr<pf::ImageView> userHeaerImgView_;
    std::shared_ptr<pf::Label> titleLabel_;
    std::shared_ptr<pf::Button> sendToWeChatButton_;
    std::shared_ptr<pf::Button> sendToWeChatFriendButton_;
    std::shared_ptr<pf::Label> tipLabel_;
    ChoiceHandler handler_;
};
