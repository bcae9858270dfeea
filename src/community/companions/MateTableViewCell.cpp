#include "community/companions/MateTableViewCell.h"

#include <algorithm>

#include "community/companions/SelectDetailCell.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/foundation/Dispatch.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/MateImagesCell.h"

namespace {

constexpr double kRowMargin = 10;

pf::Font mateFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }
double mateLine(double base) { return pf::TextMetrics::current().lineHeight(mateFont(base)); }
double mateAvatarSide() { return DisplayHelpers::widthScale(32); }
double mateThumbnailSide() { return (DisplayHelpers::screenWidth() - 40 - 90) / 3; }

std::shared_ptr<pf::Label> mateLabel(double base, const pf::Color& colour) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(mateFont(base));
    label->setTextColor(colour);
    return label;
}

std::shared_ptr<pf::Label> mateTag(const pf::Color& background) {
    auto tag = mateLabel(12, pf::Color::white());
    tag->backgroundColor = background;
    tag->layer().cornerRadius = 2;
    tag->clipsToBounds = true;
    return tag;
}

double tagWidth(const pf::Label& tag) { return pf::TextMetrics::current().measure(tag.text(), tag.font(), 1000).width; }

}  // namespace

std::shared_ptr<MateTableViewCell> MateTableViewCell::create() {
    auto cell = std::make_shared<MateTableViewCell>();
    cell->headButton_->addTarget(cell, &MateTableViewCell::head_ButtonClick, pf::ControlEvents::TouchUpInside);
    cell->strip_->setDataSource(cell);
    cell->strip_->setDelegate(cell);
    return cell;
}

void MateTableViewCell::registerIn(pf::TableView& tableView) {
    tableView.registerClass(kReuseIdentifier, [] { return MateTableViewCell::create(); });
}

MateTableViewCell::MateTableViewCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    const double side = mateAvatarSide();
    user_head_image_ = std::make_shared<pf::ImageView>(SelectDetailCell::getRandomImage());
    user_head_image_->layer().cornerRadius = side / 2;
    user_head_image_->clipsToBounds = true;
    contentView()->addSubview(user_head_image_);
    headButton_ = pf::Button::create();
    headButton_->accessibilityLabel = "头像";
    contentView()->addSubview(headButton_);

    ageButton_ = pf::Button::create();
    ageButton_->layer().cornerRadius = 3;
    ageButton_->clipsToBounds = true;
    ageButton_->titleLabel()->setFont(mateFont(11));
    ageButton_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    ageButton_->userInteractionEnabled = false;

    const pf::Color dark = pf::Color::rgb255(26, 26, 26);
    const pf::Color pink = pf::Color::rgb255(255, 55, 96);
    const pf::Color grey = pf::Color::rgb255(153, 153, 153);
    user_name_label_ = mateLabel(13, dark);
    user_time_label_ = mateTag(pf::Color::rgb255(121, 207, 241));
    user_adress_label_ = mateTag(pf::Color::rgb255(116, 213, 214));
    user_need_label_ = mateTag(pf::Color::rgb255(195, 172, 233));
    user_paystate_label_ = mateTag(pf::Color::rgb255(249, 190, 123));
    mate_title_label_ = mateLabel(14, pf::Color::rgb255(76, 76, 76));
    mate_title_label_->numberOfLines = 5;
    mate_title_label_->setLineBreakMode(pf::LineBreakMode::TruncateTail);
    mate_time_ = mateLabel(13, grey);
    mate_time_->setTextAlignment(pf::TextAlignment::Right);
    mate_state_sign_ = mateLabel(13, pink);
    mate_state_sign_->setText("报名");
    mate_sign_ = mateLabel(13, pink);
    mate_sign_->setText("已报名");
    mate_state_comment_ = mateLabel(13, grey);
    mate_state_comment_->setText("评论");
    mate_comment_ = mateLabel(13, grey);
    for (const auto& v : std::vector<std::shared_ptr<pf::View>>{
             ageButton_, user_name_label_, user_time_label_, user_adress_label_, user_need_label_, user_paystate_label_,
             mate_title_label_, mate_time_, mate_state_sign_, mate_sign_, mate_state_comment_, mate_comment_}) {
        contentView()->addSubview(v);
    }

    strip_ = MateImagesCell::thumbnailStrip(mateThumbnailSide());
    MateImagesCell::registerIn(*strip_, kThumbnailIdentifier);
    contentView()->addSubview(strip_);
    line_ = std::make_shared<pf::View>();
    line_->backgroundColor = pf::Color::rgb255(243, 243, 243);
    contentView()->addSubview(line_);
}

void MateTableViewCell::setMateModel(std::shared_ptr<ZQPartenerListModel> model) {
    model_ = std::move(model);
    if (!model_) return;
    pf::ImageLoader::shared().setImage(user_head_image_, model_->memberHeadUrl, kAvatarPlaceholder);
    user_name_label_->setText(model_->memberName());
    const std::string type = model_->mateType();
    user_time_label_->setText(type.empty() ? " " : " " + type + " ");
    user_time_label_->hidden = type.empty();
    user_adress_label_->setText(" " + model_->startTime + " ");
    user_need_label_->setText(model_->mateAmount == -1 ? std::string(" 人数不限 ")
                                                       : pf::format(" %lld人 ", static_cast<long long>(model_->mateAmount)));
    user_paystate_label_->setText(" " + model_->feeExplain + " ");
    mate_time_->setText(model_->createTime());
    mate_sign_->setText(pf::format("%lld", static_cast<long long>(model_->applyAmount)));
    mate_comment_->setText(pf::format("%lld", static_cast<long long>(model_->commentAmount)));
    if (model_->hasPictures()) {
        stripHeight_ = (DisplayHelpers::screenWidth() - 50) * 0.25;
        setImgesWithNSarray(model_->pictures);
    } else {
        stripHeight_ = 0;
    }
    composeTitle();
    setAgeNumber(model_->memberAge, model_->memberSex);
    setNeedsLayout();
}

void MateTableViewCell::composeTitle() {
    std::weak_ptr<MateTableViewCell> weak = sharedSelf(this);
    std::weak_ptr<ZQPartenerListModel> shown = model_;
    const std::string fromCity = model_->fromCity;
    const std::string startTime = model_->startTime;
    const std::string body = " " + model_->tripExplain;
    pf::dispatchBackground<pf::AttributedString>(
        [fromCity, startTime, body] {
            return ZQPartenerListModel::attributedHeading(ZQPartenerListModel::headingTitle(fromCity, startTime), body);
        },
        [weak, shown](pf::AttributedString line) {
            auto cell = weak.lock();
            auto post = shown.lock();
            // A row reused for another post meanwhile keeps that post's line.
            if (!cell || !post || cell->model_ != post) return;
            cell->mate_title_label_->setAttributedText(line);
            cell->setNeedsLayout();
        });
}

void MateTableViewCell::setAgeNumber(const std::string& age, const std::string& sex) {
    const bool male = sex == "0";
    ageButton_->setImage(pf::Image::named(male ? "nan" : "nv"), pf::ControlState::Normal);
    ageButton_->backgroundColor = male ? pf::Color::rgb255(56, 180, 229) : pf::Color::rgb255(255, 55, 96);
    ageButton_->setTitle(age.empty() ? std::string(" 保密") : " " + age + "岁", pf::ControlState::Normal);
}

void MateTableViewCell::setImgesWithNSarray(const pf::Value& pictures) {
    pictures_ = pictures;
    strip_->reloadData();
}

long MateTableViewCell::numberOfItemsInSection(pf::CollectionView&, long) {
    return pictures_.isArray() ? long(pictures_.arr().size()) : 0;
}

std::shared_ptr<pf::CollectionViewCell> MateTableViewCell::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                                const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<MateImagesCell>(
        collectionView.dequeueReusableCell(kThumbnailIdentifier, indexPath));
    cell->showThumbnail(pictures_[size_t(indexPath.item())].toString());
    const size_t count = pictures_.arr().size();
    if (indexPath.item() == 2 && count > 3) {
        cell->number_label()->setText(pf::format("共%d张图片", int(count)));
        cell->number_label()->hidden = false;
    }
    return cell;
}

void MateTableViewCell::didSelectItemAtIndexPath(pf::CollectionView&, const pf::IndexPath& indexPath) {
    if (photoTap_) photoTap_(indexPath, pictures_);
}

void MateTableViewCell::head_ButtonClick() {
    if (avatarTap_) avatarTap_();
}

void MateTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    const double w = b.width();
    const double side = mateAvatarSide();
    user_head_image_->setFrame({kRowMargin, kRowMargin, side, side});
    headButton_->setFrame(user_head_image_->frame());
    const double textX = kRowMargin + side + 10;
    const double nameWidth = std::min(tagWidth(*user_name_label_), w - textX - 80);
    user_name_label_->setFrame({textX, kRowMargin, nameWidth, mateLine(13)});
    const double badgeWidth =
        tagWidth(*ageButton_->titleLabel()) + (ageButton_->currentImage() ? ageButton_->currentImage()->size().width : 0) + 4;
    ageButton_->setFrame({textX + nameWidth + 5, kRowMargin + 1, badgeWidth, mateLine(11)});
    mate_time_->setFrame({w - kRowMargin - 80, kRowMargin, 80, mateLine(13)});

    // The tags, side by side under the name.
    double x = textX;
    const double tagsY = kRowMargin + side - mateLine(12) + 2;
    for (const auto& tag : {user_time_label_, user_adress_label_, user_need_label_, user_paystate_label_}) {
        if (tag->hidden) continue;
        const double tw = tagWidth(*tag);
        tag->setFrame({x, tagsY, tw, mateLine(12)});
        x += tw + 5;
    }

    // From the bottom: the band, the counts line, the strip.
    const double band = line_view_height;
    line_->setFrame({0, b.height() - band, w, band});
    const double countsY = b.height() - band - 5 - mateLine(13);
    mate_comment_->setFrame({w - kRowMargin - 30, countsY, 30, mateLine(13)});
    mate_state_comment_->setFrame({w - kRowMargin - 60, countsY, 30, mateLine(13)});
    mate_sign_->setFrame({w - kRowMargin - 100, countsY, 36, mateLine(13)});
    mate_state_sign_->setFrame({w - kRowMargin - 130, countsY, 30, mateLine(13)});
    const double stripTop = countsY - 5 - stripHeight_;
    strip_->setFrame({textX, stripTop, w - textX - kRowMargin, stripHeight_});

    const double titleY = tagsY + mateLine(12) + 8;
    const double titleBottom = stripHeight_ > 0 ? stripTop - 10 : countsY - 5;
    mate_title_label_->setFrame({textX, titleY, w - 90, std::max(0.0, titleBottom - titleY)});
}
