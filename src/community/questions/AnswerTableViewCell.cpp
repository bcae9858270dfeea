#include "community/questions/AnswerTableViewCell.h"

#include "community/questions/QuestionAnswerCell.h"
#include "core/DisplayHelpers.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/ImageLoader.h"

namespace {

pf::Font commentFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }
double commentAvatarSide() { return DisplayHelpers::screenWidth() * 30 / 320; }

}  // namespace

std::shared_ptr<AnswerTableViewCell> AnswerTableViewCell::create() {
    auto cell = std::make_shared<AnswerTableViewCell>();
    std::weak_ptr<AnswerTableViewCell> weak = cell;
    cell->user_head_image_->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        auto c = weak.lock();
        if (c && c->clickHeadIcon_ && c->subModel_) c->clickHeadIcon_(*c, c->subModel_);
    }));
    return cell;
}

void AnswerTableViewCell::registerIn(pf::TableView& tableView) {
    tableView.registerClass(kReuseIdentifier, [] { return AnswerTableViewCell::create(); });
}

AnswerTableViewCell::AnswerTableViewCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    const double side = commentAvatarSide();
    user_head_image_ = std::make_shared<pf::ImageView>(pf::Image::named(QuestionAnswerCell::kAvatarPlaceholder));
    user_head_image_->layer().cornerRadius = side / 2;
    user_head_image_->clipsToBounds = true;
    user_head_image_->userInteractionEnabled = true;
    user_head_image_->accessibilityLabel = "头像";
    user_name_label_ = std::make_shared<pf::Label>();
    user_name_label_->setFont(commentFont(13));
    user_name_label_->setTextColor(pf::Color::rgb255(26, 26, 26));
    user_time_label_ = std::make_shared<pf::Label>();
    user_time_label_->setFont(commentFont(12));
    user_time_label_->setTextColor(pf::Color::rgb255(153, 153, 153));
    body_label_ = std::make_shared<pf::Label>();
    body_label_->setFont(commentFont(13));
    body_label_->setTextColor(pf::Color::rgb255(76, 76, 76));
    body_label_->numberOfLines = 0;
    for (const auto& v : std::vector<std::shared_ptr<pf::View>>{user_head_image_, user_name_label_, user_time_label_,
                                                                body_label_}) {
        contentView()->addSubview(v);
    }
}

void AnswerTableViewCell::setSubModel(std::shared_ptr<ZQQuestionSubAnswerModel> model) {
    subModel_ = std::move(model);
    if (!subModel_) return;
    pf::ImageLoader::shared().setImage(user_head_image_, subModel_->headportrait, QuestionAnswerCell::kAvatarPlaceholder);
    user_name_label_->setText(subModel_->userName().value_or(""));
    user_time_label_->setText(subModel_->answerDate().value_or(""));
    if (!subModel_->isReplyToComment()) {
        body_label_->setText(subModel_->answerContent);
    } else {
        pf::AttributedString text(subModel_->bodyText());
        const std::string name = subModel_->repliedName();
        pf::TextAttributes red;
        red.font = commentFont(13);
        red.foregroundColor = pf::Color::rgb255(255, 0, 0);
        text.addAttributes(red, {2, pf::utf16Length(name)});
        body_label_->setAttributedText(text);
    }
    setNeedsLayout();
}

void AnswerTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double side = commentAvatarSide();
    const double textX = 10 + side + 10;
    const double line13 = pf::TextMetrics::current().lineHeight(commentFont(13));
    user_head_image_->setFrame({10, 10, side, side});
    user_name_label_->setFrame({textX, 10, w - textX - 10, line13});
    user_time_label_->setFrame({textX, 10 + line13, w - textX - 10, side - line13});
    const double height = body_label_->sizeThatFits({w - 60, 1000}).height;
    body_label_->setFrame({textX, 10 + side + 6, w - 60, height});
}
