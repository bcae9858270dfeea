#pragma once
// ScoreOprationCell: the wallet's first row while no member is logged in. Its left half (on a
// background button) shows the points caption "我的积分" over "登录后查看积分余额" beside the icon
// "wallet_score_icon"; its right half "登录后查看现金余额" and the login button "立即登录", which tells
// the delegate (loginClick). The row sets no selection style; its left half is
// left_view_width wide ((W − 20)/2 once loaded), the icon left_icon_centery below the row's middle
// (a fifth of the row), the login button right_button_centery below it (a sixth).
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf
class ScoreOprationCell;

class ScoreOprationCellDelegate {
public:
    virtual ~ScoreOprationCellDelegate() = default;
    virtual void loginClick(pf::Button& button) {}
};

class ScoreOprationCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "ScoreOprationCell";
    static constexpr const char* kLoginTitle = "立即登录";

    // A new row of `height` points, wired.
    static std::shared_ptr<ScoreOprationCell> create(double height);
    explicit ScoreOprationCell(double height);

    std::weak_ptr<ScoreOprationCellDelegate> delegate;
    double left_view_width = 0;
    double left_icon_centery = 0;
    double right_button_centery = 0;

    void layoutSubviews() override;
    std::string typeName() const override { return kIdentifier; }

private:
    void loginBtnClick();

    std::shared_ptr<pf::Button> leftBgButton_, rightBgButton_, loginButton_;
    std::shared_ptr<pf::Label> leftLabel1_, leftLabel2_, rightLabel_;
    std::shared_ptr<pf::ImageView> leftIcon_;
};
