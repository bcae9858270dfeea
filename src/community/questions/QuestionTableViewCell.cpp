#include "community/questions/QuestionTableViewCell.h"

#include <algorithm>

#include "core/DisplayHelpers.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/MateImagesCell.h"

namespace {

constexpr double kMargin = 10;

pf::Font questionFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }
double lineOf(double base) { return pf::TextMetrics::current().lineHeight(questionFont(base)); }
double avatarSide() { return DisplayHelpers::screenWidth() * 32 / 320; }
double thumbnailSide() { return (DisplayHelpers::screenWidth() - 120) / 3; }

std::shared_ptr<pf::Label> rowLabel(double base, const pf::Color& colour) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(questionFont(base));
    label->setTextColor(colour);
    return label;
}

}  // namespace

std::shared_ptr<QuestionTableViewCell> QuestionTableViewCell::create() {
    auto cell = std::make_shared<QuestionTableViewCell>();
    cell->headButton_->addTarget(cell, &QuestionTableViewCell::head_ButtonClick, pf::ControlEvents::TouchUpInside);
    cell->strip_->setDataSource(cell);
    cell->strip_->setDelegate(cell);
    return cell;
}

void QuestionTableViewCell::registerIn(pf::TableView& tableView) {
    tableView.registerClass(kReuseIdentifier, [] { return QuestionTableViewCell::create(); });
}

QuestionTableViewCell::QuestionTableViewCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    const double side = avatarSide();
    user_head_image_ = std::make_shared<pf::ImageView>(pf::Image::named(kAvatarPlaceholder));
    user_head_image_->layer().cornerRadius = side / 2;
    user_head_image_->clipsToBounds = true;
    contentView()->addSubview(user_head_image_);
    headButton_ = pf::Button::create();
    headButton_->accessibilityLabel = "头像";
    contentView()->addSubview(headButton_);

    const pf::Color dark = pf::Color::rgb255(26, 26, 26);
    title_label_ = rowLabel(16, dark);
    title_label_->numberOfLines = 2;
    user_name_lanel_ = rowLabel(13, dark);
    date_label_ = rowLabel(12, pf::Color::lightGray());
    body_label_ = rowLabel(14, pf::Color::rgb255(76, 76, 76));
    body_label_->numberOfLines = 5;
    messagenumber_label_ = rowLabel(12, pf::Color::rgb255(153, 153, 153));
    inspectnumber_label_ = rowLabel(13, pf::Color::rgb255(153, 153, 153));
    answerIcon_ = std::make_shared<pf::ImageView>(pf::Image::named(kAnswerIcon));
    followIcon_ = std::make_shared<pf::ImageView>(pf::Image::named(kFollowIcon));
    for (const auto& v : std::vector<std::shared_ptr<pf::View>>{title_label_, user_name_lanel_, date_label_, body_label_,
                                                                answerIcon_, messagenumber_label_, followIcon_,
                                                                inspectnumber_label_}) {
        contentView()->addSubview(v);
    }

    strip_ = MateImagesCell::thumbnailStrip(thumbnailSide());
    contentView()->addSubview(strip_);

    line_ = std::make_shared<pf::View>();
    line_->backgroundColor = pf::Color::rgb255(243, 243, 243);
    contentView()->addSubview(line_);
}

void QuestionTableViewCell::setModel(std::shared_ptr<ZqvQuestionListModel> model) {
    model_ = std::move(model);
    if (!model_) return;
    title_label_->setAttributedText(model_->getQuestionTitleWithFontSize(16));
    user_name_lanel_->setText(model_->userName());
    body_label_->setText(model_->questionContent);
    messagenumber_label_->setText(model_->answerNums);
    inspectnumber_label_->setText(model_->focusNums);
    pf::ImageLoader::shared().setImage(user_head_image_, model_->headportrait, kAvatarPlaceholder);
    date_label_->setText(model_->createDate);
    photos_ = model_->hasPhotos() ? pf::Value(model_->pcList) : pf::Value::makeArray();
    strip_->reloadData();
    setNeedsLayout();
}

double QuestionTableViewCell::collection_view_height() const {
    return model_ && model_->hasPhotos() ? (DisplayHelpers::screenWidth() - 50) * 0.25 : 0;
}

long QuestionTableViewCell::numberOfItemsInSection(pf::CollectionView&, long) { return long(photos_.size()); }

std::shared_ptr<pf::CollectionViewCell> QuestionTableViewCell::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                                    const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<MateImagesCell>(
        collectionView.dequeueReusableCell(MateImagesCell::kReuseIdentifier, indexPath));
    cell->showThumbnail(photos_[size_t(indexPath.item())]["bigpicPath"].toString());
    return cell;
}

void QuestionTableViewCell::didSelectItemAtIndexPath(pf::CollectionView&, const pf::IndexPath& indexPath) {
    if (photoTap_) photoTap_(indexPath, photos_);
}

void QuestionTableViewCell::head_ButtonClick() {
    if (avatarTap_) avatarTap_();
}

void QuestionTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    const double w = b.width();
    const double side = avatarSide();
    user_head_image_->setFrame({kMargin, kMargin, side, side});
    headButton_->setFrame(user_head_image_->frame());
    const double textX = kMargin + side + 8;
    user_name_lanel_->setFrame({textX, kMargin, w - textX - kMargin, lineOf(13)});
    date_label_->setFrame({textX, kMargin + side - lineOf(12), w - textX - kMargin, lineOf(12)});

    double y = kMargin + side + 10;
    const auto& metrics = pf::TextMetrics::current();
    const double titleHeight = std::min(
        metrics.measure(title_label_->attributedText(), title_label_->font(), w - 2 * kMargin).height, 2 * lineOf(16));
    title_label_->setFrame({kMargin, y, w - 2 * kMargin, titleHeight});
    y += titleHeight + 8;

    // From the bottom: the band, the counts line, the strip.
    line_->setFrame({0, b.height() - kBandHeight, w, kBandHeight});
    const double countsY = b.height() - kBandHeight - 10 - lineOf(13);
    const double iconSide = lineOf(13) - 2;
    inspectnumber_label_->setFrame({w - kMargin - 40, countsY, 40, lineOf(13)});
    followIcon_->setFrame({w - kMargin - 40 - iconSide - 4, countsY + 1, iconSide, iconSide});
    messagenumber_label_->setFrame({w - kMargin - 110, countsY, 40, lineOf(13)});
    answerIcon_->setFrame({w - kMargin - 110 - iconSide - 4, countsY + 1, iconSide, iconSide});
    double bodyBottom = countsY - 10;
    const double stripHeight = collection_view_height();
    strip_->setFrame({kMargin, bodyBottom - stripHeight, w - 2 * kMargin, stripHeight});
    if (stripHeight > 0) bodyBottom -= stripHeight + 10;

    const double bodyHeight = std::min(metrics.measure(body_label_->text(), body_label_->font(), w - 100).height,
                                       5 * lineOf(14));
    body_label_->setFrame({kMargin, y, w - 100, std::max(0.0, std::min(bodyHeight, bodyBottom - y))});
}
