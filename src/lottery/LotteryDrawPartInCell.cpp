#include "lottery/LotteryDrawPartInCell.h"

#include "core/DisplayHelpers.h"
#include "lottery/LotteryProgressBar.h"
#include "platform/ui/Label.h"

LotteryDrawPartInCell::LotteryDrawPartInCell(pf::TableViewCellStyle style, std::string reuseIdentifier)
    : pf::TableViewCell(style, std::move(reuseIdentifier)) {
    const double W = DisplayHelpers::screenWidth();
    bgLayer = std::make_shared<LotteryProgressBar>(pf::Rect(10, 10, W - 20, LotteryProgressBar::kHeight));
    contentView()->addSubview(bgLayer);

    const double third = (W - 20) / 3;
    all_number_label = std::make_shared<pf::Label>(pf::Rect(10, 22, third, 16));
    all_number_label->setTextColor(pf::Color::rgb255(102, 102, 102));
    contentView()->addSubview(all_number_label);
    joinPeople = std::make_shared<pf::Label>(pf::Rect(10 + third, 22, third, 16));
    joinPeople->setTextAlignment(pf::TextAlignment::Center);
    joinPeople->setTextColor(pf::Color::rgb255(102, 102, 102));
    contentView()->addSubview(joinPeople);
    residue_label = std::make_shared<pf::Label>(pf::Rect(10 + 2 * third, 22, third, 16));
    residue_label->setTextAlignment(pf::TextAlignment::Right);
    residue_label->setTextColor(pf::Color::rgb255(102, 102, 102));
    contentView()->addSubview(residue_label);

    title_label = std::make_shared<pf::Label>(pf::Rect(10, 42, W - 20, kTitleHeight));
    title_label->setTextAlignment(pf::TextAlignment::Center);
    title_label->layer().cornerRadius = 3;
    title_label->clipsToBounds = true;
    contentView()->addSubview(title_label);
    selectionStyle = pf::TableViewCellSelectionStyle::None;
}

void LotteryDrawPartInCell::setProcess(double fraction) { bgLayer->setProcess(fraction); }

void LotteryDrawPartInCell::setTitleHeight(double height) {
    const pf::Rect f = title_label->frame();
    title_label->setFrame(pf::Rect(f.minX(), f.minY(), f.width(), height));
}
