#pragma once
// PartnerTableViewCell: the row of an ongoing, completed or cancelled post in a member's companion
// lists (reuse identifier "PartnerTableViewCell"): the heading line with the unread dot, the
// creation date, the like and application counts (the count a button, `signupButtonList`), the
// state text and two buttons, "取消行程" (`cancelButton`, tag 1) and "查看报名" or "去评价"
// (`lookBookingButton`, tag 0), both reporting their tag through cancelButtonClick. The list
// screen fills the outlets and sets the callbacks for each use of the row.
#include <functional>
#include <memory>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class Label;
class TableView;
class View;
}  // namespace pf

class PartnerTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "PartnerTableViewCell";
    static constexpr const char* kCancelTitle = "取消行程";
    static constexpr const char* kApplicantsTitle = "查看报名";
    static constexpr const char* kAppraiseTitle = "去评价";

    static std::shared_ptr<PartnerTableViewCell> create();
    static void registerIn(pf::TableView& tableView);
    PartnerTableViewCell();

    const std::shared_ptr<pf::Label>& title_label() const { return title_; }
    const std::shared_ptr<pf::View>& circleLabel() const { return circle_; }
    const std::shared_ptr<pf::Label>& time_label() const { return time_; }
    const std::shared_ptr<pf::Label>& like_label() const { return like_; }
    const std::shared_ptr<pf::Label>& signup_label() const { return signup_; }
    const std::shared_ptr<pf::Label>& signup_state() const { return signupState_; }
    const std::shared_ptr<pf::Button>& signupButtonList() const { return signupButton_; }
    const std::shared_ptr<pf::Label>& bookingStateLabel() const { return state_; }
    const std::shared_ptr<pf::Button>& cancelButton() const { return cancel_; }
    const std::shared_ptr<pf::Button>& lookBookingButton() const { return look_; }

    // Run with the tapped button's tag (cancelButton 1, lookBookingButton 0).
    std::function<void(long tag)> cancelButtonClick;
    // Run when the application count is tapped.
    std::function<void()> signuoButtonClick;

    void layoutSubviews() override;
    std::string typeName() const override { return "PartnerTableViewCell"; }

private:
    void cancelButttonClick(pf::Button& sender);
    void signupButtonClick();

    std::shared_ptr<pf::Label> title_;
    std::shared_ptr<pf::View> circle_;
    std::shared_ptr<pf::Label> time_;
    std::shared_ptr<pf::Label> like_;
    std::shared_ptr<pf::Label> likeState_;
    std::shared_ptr<pf::Label> signup_;
    std::shared_ptr<pf::Label> signupState_;
    std::shared_ptr<pf::Button> signupButton_;
    std::shared_ptr<pf::Label> state_;
    std::shared_ptr<pf::Button> cancel_;
    std::shared_ptr<pf::Button> look_;
};
