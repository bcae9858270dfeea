#pragma once
// AssessTableViewCell (reuse identifier "AssessTableViewCell"): a cancelled post in a member's
// companion lists: its title line with the unread dot (circleView), the date (timeLabel), the
// state (alreadyBtn, not tappable), the like count and the application count. A tap on the
// application count or its word runs gotoSingup; gotoAssess is kept and never run by the row.
// The host fills every text.
#include <functional>
#include <memory>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class Label;
class TableView;
}  // namespace pf

class AssessTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "AssessTableViewCell";
    static std::shared_ptr<AssessTableViewCell> cellWithTableView(pf::TableView& tableView);
    AssessTableViewCell();

    std::shared_ptr<pf::Label> titleLabel;
    std::shared_ptr<pf::Button> alreadyBtn;
    std::shared_ptr<pf::Label> timeLabel;
    std::shared_ptr<pf::Label> likeNumLabel;
    std::shared_ptr<pf::Label> likeLabel;
    std::shared_ptr<pf::Label> bookNumLabel;
    std::shared_ptr<pf::Label> bookLabel;
    std::shared_ptr<pf::View> circleView;
    // The state button's distance from the row's right edge.
    double right_Margin = 10;

    std::function<void()> gotoAssess;
    std::function<void()> gotoSingup;

    void layoutSubviews() override;
    std::string typeName() const override { return "AssessTableViewCell"; }

private:
    void singupTapped();
    std::shared_ptr<pf::Button> bookButton_;
};
