#include "lottery/GetAwardTableViewCell.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "lottery/LotteryDetailTexts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

constexpr double kTextX = 90;
constexpr double kLineStep = 20;

std::shared_ptr<pf::Label> winnerLabel(const std::shared_ptr<pf::View>& in) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(LotteryDetailTexts::font(12));
    label->setTextColor(pf::Color::rgb255(102, 102, 102));
    in->addSubview(label);
    return label;
}

}  // namespace

std::shared_ptr<GetAwardTableViewCell> GetAwardTableViewCell::create() {
    auto cell = std::make_shared<GetAwardTableViewCell>();
    cell->jisuanLabel->addTarget(cell, &GetAwardTableViewCell::clickBtn, pf::ControlEvents::TouchUpInside);
    return cell;
}

GetAwardTableViewCell::GetAwardTableViewCell(pf::TableViewCellStyle style, std::string reuseIdentifier)
    : pf::TableViewCell(style, std::move(reuseIdentifier)) {
    winnerBlock_ = std::make_shared<pf::View>();
    winnerBlock_->backgroundColor = pf::Color::rgb255(248, 248, 248);
    contentView()->addSubview(winnerBlock_);

    VIPImage = std::make_shared<pf::ImageView>();
    winnerBlock_->addSubview(VIPImage);
    userName = winnerLabel(winnerBlock_);
    userId = winnerLabel(winnerBlock_);
    userAddress = winnerLabel(winnerBlock_);
    jionNun = winnerLabel(winnerBlock_);
    openDate = winnerLabel(winnerBlock_);
    luckNum = std::make_shared<pf::Label>();
    luckNum->setTextColor(pf::Color::rgb255(26, 26, 26));
    winnerBlock_->addSubview(luckNum);
    state_num = std::make_shared<pf::Label>();
    state_num->setText("本期获奖者");
    state_num->setFont(LotteryDetailTexts::font(13));
    state_num->setTextColor(pf::Color::rgb255(253, 55, 96));
    state_num->setTextAlignment(pf::TextAlignment::Right);
    winnerBlock_->addSubview(state_num);

    jisuanLabel = std::make_shared<pf::Button>();
    jisuanLabel->setTitle("查看计算公式", pf::ControlState::Normal);
    jisuanLabel->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    jisuanLabel->titleLabel()->setFont(LotteryDetailTexts::font(12));
    jisuanLabel->backgroundColor = pf::Color::rgb255(253, 55, 96);
    jisuanLabel->layer().borderColor = pf::Color::white();
    jisuanLabel->layer().borderWidth = 1;
    jisuanLabel->layer().cornerRadius = 5;
    jisuanLabel->clipsToBounds = true;
    winnerBlock_->addSubview(jisuanLabel);

    bgView = std::make_shared<pf::View>();
    bgView->backgroundColor = pf::Color::rgb255(243, 243, 243);
    contentView()->addSubview(bgView);
    jionNumLabel = std::make_shared<pf::Label>();
    jionNumLabel->setFont(LotteryDetailTexts::font(13));
    bgView->addSubview(jionNumLabel);
    yourNumLabel = std::make_shared<pf::Label>();
    yourNumLabel->setFont(LotteryDetailTexts::font(13));
    yourNumLabel->setTextAlignment(pf::TextAlignment::Right);
    bgView->addSubview(yourNumLabel);

    mianzheLabel = std::make_shared<pf::Label>();
    mianzheLabel->setText(kDisclaimer);
    mianzheLabel->setTextAlignment(pf::TextAlignment::Center);
    mianzheLabel->setTextColor(pf::Color::rgb255(188, 188, 188));
    mianzheLabel->setFont(LotteryDetailTexts::font(12));
    contentView()->addSubview(mianzheLabel);

    avantar = std::make_shared<pf::ImageView>();
    avantar->setImage(pf::Image::named(kBadgeImage));
    if (avantar->image()) {
        avantar->setFrame(pf::Rect(9, 5, avantar->image()->size().width, avantar->image()->size().height));
    }
    addSubview(avantar);
    selectionStyle = pf::TableViewCellSelectionStyle::None;
}

void GetAwardTableViewCell::clickBtn() {
    if (showGongShiBlock) showGongShiBlock();
}

void GetAwardTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double W = contentView()->bounds().width();
    winnerBlock_->setFrame(pf::Rect(10, 5, W - 20, bgImgHeight));
    VIPImage->setFrame(pf::Rect(15, 25, 60, 60));
    const double textWidth = W - 20 - kTextX - 10;
    const std::shared_ptr<pf::Label> lines[] = {userName, userId, userAddress, jionNun, openDate};
    for (size_t i = 0; i < 5; ++i) lines[i]->setFrame(pf::Rect(kTextX, 10 + kLineStep * double(i), textWidth, 18));
    state_num->setFrame(pf::Rect(W - 20 - 110, bgImgHeight - 10 - jisuanButton_heihgt - 20, 100, 18));
    const double bottomRow = bgImgHeight - 10 - jisuanButton_heihgt;
    luckNum->setFrame(pf::Rect(15, bottomRow, W - 20 - 15 - 110, jisuanButton_heihgt));
    jisuanLabel->setFrame(pf::Rect(W - 20 - 100, bottomRow, 90, jisuanButton_heihgt));
    const double viewerTop = 5 + bgImgHeight + 10;
    bgView->setFrame(pf::Rect(10, viewerTop, W - 20, 30));
    jionNumLabel->setFrame(pf::Rect(10, 5, (W - 40) * 0.4, 20));
    yourNumLabel->setFrame(pf::Rect(10 + (W - 40) * 0.4, 5, (W - 40) * 0.6, 20));
    mianzheLabel->setFrame(pf::Rect(10, bgView->frame().maxY() + mianze_top_height, W - 20, 20));
}
