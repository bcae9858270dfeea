#pragma once
// The wallet's two points rows:
//   - ScoreOprationCell, the first row while no member is logged in: "积分钱包" and its note at the
//     left, the login button at the right, over two background buttons; the login button reports
//     `loginClick` to the delegate;
//   - ScoreOprationCenterCell, the second row: four operation buttons in two rows of two (tags 10
//     to 13, in reading order), each reporting `oprationClick` with itself, and the points top-up
//     button `integralButton`, whose title and action the wallet sets ("积分充值").
// Each cell holds its delegate weakly and sends nothing without one; it keeps no data and asks
// nothing of the service.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class Label;
}  // namespace pf

class ScoreOprationCellDelegate {
public:
    virtual ~ScoreOprationCellDelegate() = default;
    virtual void loginClick(pf::Button& button) = 0;
};

class ScoreOprationCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseId = "ScoreOprationCell";
    static constexpr const char* kLoginTitle = "登录";
    // 170 × width / 320.
    static double rowHeight();
    static std::shared_ptr<ScoreOprationCell> create();
    ScoreOprationCell();

    std::weak_ptr<ScoreOprationCellDelegate> delegate;
    const std::shared_ptr<pf::Button>& loginButton() const { return loginButton_; }
    std::string typeName() const override { return "ScoreOprationCell"; }

private:
    void loginBtnClick(pf::Button& button);

    std::shared_ptr<pf::Button> leftBgButton_;
    std::shared_ptr<pf::Button> rightBgButton_;
    std::shared_ptr<pf::Button> loginButton_;
};

class ScoreOprationCenterDelegate {
public:
    virtual ~ScoreOprationCenterDelegate() = default;
    virtual void oprationClick(pf::Button& button) = 0;
};

class ScoreOprationCenterCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseId = "ScoreOprationCenterCell";
    // The operations in tag order: 10 the handpicked channel, 11 the entertainment channel, 12 the
    // points records, 13 the red envelopes.
    static constexpr const char* kTitles[4] = {"积分兑换", "积分游戏", "积分明细", "积分红包"};
    static constexpr long kFirstTag = 10;
    // 236 × width / 320 + 28.
    static double rowHeight();
    static std::shared_ptr<ScoreOprationCenterCell> create();
    ScoreOprationCenterCell();

    std::weak_ptr<ScoreOprationCenterDelegate> delegate;
    const std::shared_ptr<pf::Button>& integralButton() const { return integralButton_; }
    std::string typeName() const override { return "ScoreOprationCenterCell"; }

private:
    void oprationClick(pf::Button& button);

    std::shared_ptr<pf::Button> operations_[4];
    std::shared_ptr<pf::Button> integralButton_;
};
