#include "community/questions/CommunityQuestionCell.h"

#include "community/questions/QuestionText.h"
#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/ZQCountTextAttachment.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

pf::Font ownRowFont(double base, bool bold = false) {
    const double size = base + DisplayHelpers::fontStepForScreen();
    return bold ? pf::Font::boldSystem(size) : pf::Font::system(size);
}

std::shared_ptr<pf::Label> ownRowLabel(const pf::Font& font, const pf::Color& colour) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(font);
    label->setTextColor(colour);
    return label;
}

}  // namespace

std::shared_ptr<pf::Label> CommunityQuestionCell::makeNewAnswersMark() {
    auto mark = ownRowLabel(ownRowFont(14), pf::Color::white());
    mark->setText(kNewAnswersText);
    mark->backgroundColor = pf::Color::rgb255(253, 55, 96);
    mark->setTextAlignment(pf::TextAlignment::Center);
    mark->layer().cornerRadius = 5;
    mark->clipsToBounds = true;
    mark->hidden = true;
    return mark;
}

CommunityQuestionCell::CommunityQuestionCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    band_ = std::make_shared<pf::ImageView>(pf::Image::named(kBandImage));
    contentView()->addSubview(band_);
    content_ = ownRowLabel(ownRowFont(15, true), pf::Color::rgb255(26, 26, 26));
    content_->numberOfLines = 0;
    time_ = ownRowLabel(ownRowFont(14), pf::Color::rgb255(105, 105, 105));
    answerNumber_ = ownRowLabel(ownRowFont(14), pf::Color::rgb255(105, 105, 105));
    answerState_ = ownRowLabel(ownRowFont(14), pf::Color::rgb255(105, 105, 105));
    closed_ = ownRowLabel(ownRowFont(14), pf::Color::lightGray());
    closed_->setText(kClosedText);
    closed_->hidden = true;
    newAnswers_ = makeNewAnswersMark();
    for (const auto& v : {content_, time_, answerNumber_, answerState_, closed_, newAnswers_}) contentView()->addSubview(v);
}

void CommunityQuestionCell::setquestionStationShow(const std::string& state, const std::string& newanswerNums) {
    const bool closed = Amounts::leadingInteger(state) == 0;
    closed_->hidden = !closed;
    newAnswers_->hidden = closed || !QuestionText::hasNewAnswers(newanswerNums);
}

void CommunityQuestionCell::setContentLabel(const std::string& title, int, const std::string& score) {
    if (Amounts::leadingInteger(score) < 1) return setContentLabelWithImageAndContent(title);
    ZQCountTextAttachment coin;
    coin.image = pf::Image::named(ZqvQuestionListModel::kRewardImage);
    const pf::Size size = coin.image ? coin.image->size() : pf::Size{};
    coin.setBounesRect({0, -2, size.width, size.height});
    pf::AttributedString text = pf::AttributedString::withAttachment(coin);
    const std::string reward = pf::format("+%s ", score.c_str());
    pf::TextAttributes red;
    red.foregroundColor = pf::Color::rgb255(253, 55, 96);
    text.append(pf::AttributedString(reward, red));
    text.append(pf::AttributedString(title));
    content_->setAttributedText(text);
}

void CommunityQuestionCell::setContentLabelWithImageAndContent(const std::string& title) { content_->setText(title); }

void CommunityQuestionCell::show(const ZqvQuestionListModel& question) {
    setquestionStationShow(question.state, question.newanswerNums);
    if (question.expState == "2") {
        // Essence granted: the plain title, without the reward.
        setContentLabelWithImageAndContent(question.questionTitle);
    } else {
        setContentLabel(question.questionTitle, 0, question.xsScoreText());
    }
    time_->setText(QuestionText::dayPart(question.createDate));
    answerNumber_->setText(question.answerNums);
    setNeedsLayout();
}

void CommunityQuestionCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    const double w = b.width();
    const double line = pf::TextMetrics::current().lineHeight(time_->font());
    const double bandHeight = band_->image() ? band_->image()->size().height : 0;
    band_->setFrame({0, b.height() - bandHeight, w, bandHeight});
    const double infoY = b.height() - bandHeight - line - 8;
    content_->setFrame({10, 10, w - 20, std::max(0.0, infoY - 18)});
    time_->setFrame({10, infoY, 110, line});
    answerNumber_->setFrame({125, infoY, 60, line});
    answerState_->setFrame({190, infoY, 60, line});
    closed_->setFrame({w - 70, infoY, 60, line});
    newAnswers_->setFrame({w - 70, infoY, 60, line});
}
