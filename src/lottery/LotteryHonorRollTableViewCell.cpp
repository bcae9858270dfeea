#include "lottery/LotteryHonorRollTableViewCell.h"

#include "core/DisplayHelpers.h"
#include "lottery/LotteryDetailTexts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

LotteryHonorRollTableViewCell::LotteryHonorRollTableViewCell(pf::TableViewCellStyle style, std::string reuseIdentifier)
    : pf::TableViewCell(style, std::move(reuseIdentifier)) {
    top_view_height = DisplayHelpers::screenWidth() / 320 * 40;
    topView_ = std::make_shared<pf::View>();
    topView_->backgroundColor = pf::Color::white();
    rongyuLabel = std::make_shared<pf::Label>();
    rongyuLabel->setText(kTitle);
    rongyuLabel->setFont(LotteryDetailTexts::font(14));
    rongyuLabel->setTextColor(pf::Color::rgb255(51, 51, 51));
    topView_->addSubview(rongyuLabel);
    rulesButton = pf::Button::create();
    rulesButton->setTitle(kRulesTitle, pf::ControlState::Normal);
    rulesButton->setTitleColor(pf::Color::rgb255(102, 102, 102), pf::ControlState::Normal);
    rulesButton->accessibilityIdentifier = kRulesButtonId;
    topView_->addSubview(rulesButton);
    contentView()->addSubview(topView_);
}

std::shared_ptr<LotteryHonorRollTableViewCell> LotteryHonorRollTableViewCell::create() {
    auto cell = std::make_shared<LotteryHonorRollTableViewCell>();
    std::weak_ptr<LotteryHonorRollTableViewCell> weak = cell;
    cell->rulesButton->addAction(
        [weak](pf::Control&) {
            if (auto c = weak.lock()) c->backBtn();
        },
        pf::ControlEvents::TouchUpInside);
    return cell;
}

void LotteryHonorRollTableViewCell::backBtn() {
    if (auto d = delegate.lock()) d->pushToLotterTopListViewController();
}

void LotteryHonorRollTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    topView_->setFrame({0, 0, w, top_view_height});
    rongyuLabel->setFrame({10, 0, 120, top_view_height});
    rulesButton->setFrame({w - 90, 0, 80, top_view_height});
}
