#pragma once
// CashOprationCell: the member's summary row of the wallet: the points half on the left
// (`myscore`, e.g. "1250积分", over `transitionMoney`, "相当于2.50元现金") and the cash half on the
// right (`wallet_state`, e.g. "36.5元", over `myMoney`, "现金账户"), each on a button; the marker
// "wallet_marker" under the half chosen. A tap on a half moves the marker there and tells the
// delegate (integralClick for the points half, cashClick for the cash half). Once made, the left
// half is left_view_width wide ((W − 20)/2) and the labels sit left_label_centery /
// right_label_centery from their half's middle (a sixth of the row); no selection style.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf

class CashOprationDelegate {
public:
    virtual ~CashOprationDelegate() = default;
    virtual void integralClick(pf::Button& button) {}
    virtual void cashClick(pf::Button& button) {}
};

class CashOprationCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "CashOprationCell";
    static constexpr const char* kMarker = "wallet_marker";

    static std::shared_ptr<CashOprationCell> create(double height);
    explicit CashOprationCell(double height);

    std::weak_ptr<CashOprationDelegate> delegate;
    const std::shared_ptr<pf::Label>& myscore() const { return myscore_; }
    const std::shared_ptr<pf::Label>& transitionMoney() const { return transitionMoney_; }
    const std::shared_ptr<pf::Label>& wallet_state() const { return walletState_; }
    const std::shared_ptr<pf::Label>& myMoney() const { return myMoney_; }
    // The marker under the points half (true) or the cash half.
    void showHalf(bool points);
    double left_view_width = 0;
    double left_label_centery = 0;
    double right_label_centery = 0;

    void layoutSubviews() override;
    std::string typeName() const override { return kIdentifier; }

private:
    void leftClick();
    void rightClick();

    std::shared_ptr<pf::Button> leftButton_, cachButton_;
    std::shared_ptr<pf::Label> myscore_, transitionMoney_, walletState_, myMoney_;
    std::shared_ptr<pf::ImageView> arrowImgView1_, arrowImgView2_;
};
