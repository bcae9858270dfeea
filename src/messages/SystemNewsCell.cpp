#include "messages/SystemNewsCell.h"

#include "core/DisplayHelpers.h"
#include "messages/SysMessageModel.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

constexpr double kNewsLeft = 15, kNewsTop = 12, kNewsTimeGap = 8, kNewsTimeHeight = 15, kNewsDot = 8;
const pf::Color kNewsText = pf::Color::hex(0x666666);
const pf::Color kNewsDotColour = pf::Color::rgb255(253, 55, 96);

pf::Font sentenceFont() { return pf::Font::system(14 + DisplayHelpers::fontStepForScreen()); }

double sentenceWidth() { return pf::Screen::main().bounds().width() - SystemNewsCell::kTextInset; }

double sentenceHeight(const SysMessageModel& notice) {
    return pf::TextMetrics::current().measure(notice.allTitle, sentenceFont(), sentenceWidth()).height;
}

}  // namespace

SystemNewsCell::SystemNewsCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    const int step = DisplayHelpers::fontStepForScreen();
    titleLabel_ = std::make_shared<pf::Label>();
    titleLabel_->setFont(sentenceFont());
    titleLabel_->numberOfLines = 0;
    timeLabel_ = std::make_shared<pf::Label>();
    timeLabel_->setFont(pf::Font::system(12 + step));
    timeLabel_->setTextColor(pf::Color::lightGray());
    pointLabel_ = std::make_shared<pf::Label>();
    pointLabel_->backgroundColor = kNewsDotColour;
    pointLabel_->layer().cornerRadius = 4;
    pointLabel_->clipsToBounds = true;
    for (const auto& label : {titleLabel_, timeLabel_, pointLabel_}) contentView()->addSubview(label);
    selectionStyle = pf::TableViewCellSelectionStyle::None;
}

double SystemNewsCell::heightFor(const SysMessageModel& notice) { return sentenceHeight(notice) + kExtraHeight; }

void SystemNewsCell::setNotice(const SysMessageModel& notice) {
    const double height = sentenceHeight(notice);
    titleLabel_->setFrame({kNewsLeft, kNewsTop, sentenceWidth(), height});
    titleLabel_->setAttributedText(notice.styledSentence(kNewsText));
    timeLabel_->setFrame({kNewsLeft, kNewsTop + height + kNewsTimeGap, 160, kNewsTimeHeight});
    timeLabel_->setText(SysMessageModel::relativeTime(notice.createDate, notice.systemDate));
    pointLabel_->setFrame({pf::Screen::main().bounds().width() - kNewsLeft - kNewsDot, kNewsTop + 4, kNewsDot, kNewsDot});
    pointLabel_->hidden = !notice.isUnread();
}
