#pragma once
// GetAwardTableViewCell: row 2 of a revealed draw, the prize and its winner. The winner block
// (`bgImgHeight` high from y 5) holds the winner's avatar (`VIPImage`, 60 × 60), the name, member
// id, address, participations and reveal time (`userName`, `userId`, `userAddress`, `jionNun`,
// `openDate`, grey 102, 12 + step), the winning number (`luckNum`) and the formula button
// (`jisuanLabel`, "查看计算公式", white border, corners of 5, `jisuanButton_heihgt` high), with its
// caption `state_num`. Below it the viewer's own block (`bgView`: `jionNumLabel`,
// `yourNumLabel`), then the disclaimer (`mianzheLabel`), `mianze_top_height` below the viewer's
// block (the screen sets −40 when it hides the block), and `bottomHeight` (10) under it. The prize
// badge "prize_image1" sits at x 9, y 5 in front of the content. The formula button runs
// `showGongShiBlock` when one is set. No selection highlight.
#include <functional>
#include <memory>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf

class GetAwardTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "GetAwardTableViewCell";
    static constexpr const char* kBadgeImage = "prize_image1";
    static constexpr const char* kDisclaimer = "声明:所有商品抽奖活动与苹果公司(Apple Inc)无关";

    static std::shared_ptr<GetAwardTableViewCell> create();
    GetAwardTableViewCell(pf::TableViewCellStyle style = pf::TableViewCellStyle::Default,
                          std::string reuseIdentifier = kIdentifier);

    std::shared_ptr<pf::ImageView> VIPImage;
    std::shared_ptr<pf::ImageView> avantar;
    std::shared_ptr<pf::Label> userName;
    std::shared_ptr<pf::Label> userId;
    std::shared_ptr<pf::Label> userAddress;
    std::shared_ptr<pf::Label> jionNun;
    std::shared_ptr<pf::Label> openDate;
    std::shared_ptr<pf::Label> luckNum;
    std::shared_ptr<pf::Label> state_num;
    std::shared_ptr<pf::Button> jisuanLabel;
    std::shared_ptr<pf::View> bgView;
    std::shared_ptr<pf::Label> jionNumLabel;
    std::shared_ptr<pf::Label> yourNumLabel;
    std::shared_ptr<pf::Label> mianzheLabel;
    // The layout's measures the screen sets.
    double bgImgHeight = 160;
    double jisuanButton_heihgt = 28;
    double mianze_top_height = 5;
    double bottomHeight = 10;
    std::function<void()> showGongShiBlock;

    // clickBtn: the formula button.
    void clickBtn();

    void layoutSubviews() override;
    std::string typeName() const override { return "GetAwardTableViewCell"; }

private:
    std::shared_ptr<pf::View> winnerBlock_;
};
