#include "community/questions/CommunityAnswerCell.h"

#include "community/questions/CommunityQuestionCell.h"
#include "community/questions/QuestionText.h"
#include "core/DisplayHelpers.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

std::shared_ptr<pf::Label> answerRowLabel(double base, bool bold, const pf::Color& colour) {
    const double size = base + DisplayHelpers::fontStepForScreen();
    auto label = std::make_shared<pf::Label>();
    label->setFont(bold ? pf::Font::boldSystem(size) : pf::Font::system(size));
    label->setTextColor(colour);
    return label;
}

}  // namespace

CommunityAnswerCell::CommunityAnswerCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    question_label_ = answerRowLabel(15, true, pf::Color::rgb255(26, 26, 26));
    question_label_->numberOfLines = 0;
    answer_label_ = answerRowLabel(14, false, pf::Color::rgb255(76, 76, 76));
    answer_label_->numberOfLines = 0;
    time_label_ = answerRowLabel(14, false, pf::Color::rgb255(105, 105, 105));
    stateLabel_ = answerRowLabel(14, false, pf::Color::lightGray());
    unread_ = CommunityQuestionCell::makeNewAnswersMark();
    for (const auto& v : {question_label_, answer_label_, time_label_, stateLabel_, unread_}) contentView()->addSubview(v);
}

void CommunityAnswerCell::setContentLabelWithImageAndContent(std::shared_ptr<ZqvQuestionListModel> question,
                                                             bool answers) {
    question_ = std::move(question);
    if (!question_) return;
    unread_->hidden = !QuestionText::hasNewAnswers(question_->newanswerNums);
    question_label_->setAttributedText(question_->getQuestionTitleWithFontSize(15));
    answer_label_->setText(answers ? question_->answerContent : question_->questionContent);
    time_label_->setText(QuestionText::dayPart(answers ? question_->answerDate : question_->createDate));
    setNeedsLayout();
}

void CommunityAnswerCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    const double w = b.width();
    const auto& metrics = pf::TextMetrics::current();
    const double line = metrics.lineHeight(time_label_->font());
    const double titleHeight = metrics.measure(question_label_->attributedText(), question_label_->font(), w - 20).height;
    question_label_->setFrame({10, 10, w - 20, titleHeight});
    const double infoY = b.height() - line - 10;
    answer_label_->setFrame({10, question_label_->frame().maxY() + 8, w - 20,
                             std::max(0.0, infoY - question_label_->frame().maxY() - 16)});
    time_label_->setFrame({10, infoY, 120, line});
    stateLabel_->setFrame({135, infoY, 80, line});
    unread_->setFrame({w - 70, infoY, 60, line});
}
