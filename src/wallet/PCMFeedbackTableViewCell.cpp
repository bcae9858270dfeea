#include "wallet/PCMFeedbackTableViewCell.h"

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "wallet/PCMAllFeedbackModel.h"
#include "wallet/PCMFeedbackFrameModels.h"

namespace {

const pf::Color kButtonGrey = pf::Color::rgb255(217, 217, 217);
const pf::Color kChosenRed = pf::Color::rgb255(240, 60, 70);
constexpr const char* kRewardPrefix = "已奖励积分 ";

int rowStep() { return DisplayHelpers::screenFontStep(); }

}  // namespace

PCMFeedbackTableViewCell::PCMFeedbackTableViewCell(const std::string& reuseIdentifier, const std::string& firstImage,
                                                   const std::string& secondImage)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, reuseIdentifier) {
    const double W = DisplayHelpers::screenWidth();
    auto line = std::make_shared<pf::View>(pf::Rect(8, 0, W - 8, 1));
    line->backgroundColor = kButtonGrey;
    contentView()->addSubview(line);
    replyLabel_ = std::make_shared<pf::Label>();
    replyLabel_->setFont(pf::Font::system(16 + rowStep()));
    replyLabel_->setTextColor(pf::Color::rgb255(23, 23, 23));
    remarkLabel_ = std::make_shared<pf::Label>();
    remarkLabel_->setFont(pf::Font::system(14 + rowStep()));
    remarkLabel_->numberOfLines = 0;
    remarkLabel_->setTextColor(pf::Color::rgb255(102, 102, 102));
    scoreLabel_ = std::make_shared<pf::Label>();
    scoreLabel_->setFont(pf::Font::system(13 + rowStep()));
    for (const auto& label : {replyLabel_, remarkLabel_, scoreLabel_}) contentView()->addSubview(label);
    firstButton_ = std::make_shared<pf::Button>();
    secondButton_ = std::make_shared<pf::Button>();
    for (auto [button, image] : {std::pair{firstButton_, firstImage}, std::pair{secondButton_, secondImage}}) {
        button->titleLabel()->setFont(pf::Font::system(14 + rowStep()));
        styleButton(*button, image, false);
        contentView()->addSubview(button);
    }
}

void PCMFeedbackTableViewCell::styleButton(pf::Button& button, const std::string& image, bool chosen) {
    button.setTitleColor(chosen ? kChosenRed : kButtonGrey, pf::ControlState::Normal);
    button.setImage(pf::Image::named(image), pf::ControlState::Normal);
}

void PCMFeedbackTableViewCell::wire() {
    std::weak_ptr<PCMFeedbackTableViewCell> weak = std::static_pointer_cast<PCMFeedbackTableViewCell>(self());
    firstButton_->addAction(
        [weak](pf::Control&) {
            if (auto s = weak.lock()) s->firstButtonClicked();
        },
        pf::ControlEvents::TouchUpInside);
    secondButton_->addAction(
        [weak](pf::Control&) {
            if (auto s = weak.lock()) s->secondButtonClicked();
        },
        pf::ControlEvents::TouchUpInside);
}

std::shared_ptr<PCMAllFeedbackModel> PCMFeedbackTableViewCell::model() const {
    return frameModel_ ? frameModel_->model() : nullptr;
}

void PCMFeedbackTableViewCell::setFrameModel(const std::shared_ptr<PCMFeedbackFrameModel>& frameModel) {
    frameModel_ = frameModel;
    settingData();
    settingFrame();
}

void PCMFeedbackTableViewCell::settingData() {
    const auto item = model();
    replyLabel_->setText(kReplyTitle);
    remarkLabel_->setText(item ? item->remark : std::string());
    const std::string reward = item ? item->scoreAmount : std::string();
    // The reward shows as the service wrote it when its integer value is above 0, past the ceiling
    // too ("100000001"); one without a leading number ("很多"), below zero ("-20") or none: no note.
    scoreLabel_->hidden = Amounts::leadingInteger(reward) <= 0;
    if (!scoreLabel_->hidden) {
        pf::AttributedString note(kRewardPrefix + ("+" + reward));
        const size_t from = pf::utf16Length(kRewardPrefix);
        const pf::Range accent{from, note.length() - from};
        note.addForegroundColor(pf::Color::rgb255(253, 55, 96), accent);
        note.addFont(pf::Font::system(13 + rowStep()), accent);
        scoreLabel_->setAttributedText(note);
    }
    settingButtons();
}

void PCMFeedbackTableViewCell::settingFrame() {
    if (!frameModel_) return;
    replyLabel_->setFrame(frameModel_->replyLabelFrame);
    remarkLabel_->setFrame(frameModel_->remarkLabelFrame);
    scoreLabel_->setFrame(frameModel_->scoreLabelFrame);
    firstButton_->setFrame(frameModel_->firstButtonFrame);
    secondButton_->setFrame(frameModel_->secondButtonFrame);
}
