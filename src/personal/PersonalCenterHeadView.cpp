#include "personal/PersonalCenterHeadView.h"

#include <algorithm>

#include "core/DisplayHelpers.h"
#include "core/PersonalCenterHeadModel.h"
#include "personal/PersonalMeadlCollectionViewCell.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/ImageLoader.h"

namespace {

constexpr double kAvatarBelowCover = 45;  // user_imgae_bottom_backimage_height
constexpr double kRingSide = 90;
constexpr double kAvatarSide = 86;
constexpr long kFirstCounterTag = 1001;

int headStep() { return DisplayHelpers::screenFontStep(); }
pf::Font nameFont() { return pf::Font::system(17 + headStep()); }
pf::Font captionFont() { return pf::Font::system(13 + headStep()); }
pf::Font valueFont() { return pf::Font::boldSystem(17 + headStep()); }
pf::Font rankFont() { return pf::Font::boldSystem(10 + headStep()); }

double textHeight(const char* text, const pf::Font& font, double boxWidth, double boxHeight) {
    return std::min(boxHeight, pf::TextMetrics::current().measure(text, font, boxWidth).height);
}

double medalSide(double w) { return w * 30 / 320; }

std::shared_ptr<pf::Label> makeLabel(const pf::Font& font, const pf::Color& color) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(pf::TextAlignment::Center);
    return label;
}

}  // namespace

std::vector<std::string> PersonalCenterHeadView::lockedMedals() {
    return {"ttjl_graysmall", "sjmx_graysmall", "tydr_graysmall", "xed_graysmall",
            "yhby_graysmall", "wzzm_graysmall", "hqct_graysmall", "zjmj_graysmall"};
}

std::shared_ptr<PersonalCenterHeadView> PersonalCenterHeadView::create(const pf::Rect& frame) {
    auto view = std::make_shared<PersonalCenterHeadView>(frame);
    view->wire();
    return view;
}

double PersonalCenterHeadView::headerHeight(double w) {
    const double n = textHeight("幸福的小主", nameFont(), 200, 30);
    const double c = textHeight("300", captionFont(), 100, 30);
    const double v = textHeight("300", valueFont(), 100, 30);
    return 2 * w / 3 + kAvatarBelowCover + n + medalSide(w) + c + v + 66;
}

PersonalCenterHeadView::PersonalCenterHeadView(const pf::Rect& frame) : pf::View(frame) {
    backgroundColor = pf::Color::white();
    coverHeight_ = frame.width() * 2 / 3;
    dataArray_ = lockedMedals();

    user_back_Image_ = std::make_shared<pf::ImageView>();
    user_back_Image_->setImage(pf::Image::named(kDefaultPicture));
    user_back_Image_->contentMode = pf::ContentMode::ScaleAspectFill;
    user_back_Image_->clipsToBounds = true;
    user_back_Image_->accessibilityIdentifier = "封面图";
    addSubview(user_back_Image_);
    coverButton_ = pf::Button::create();
    coverButton_->accessibilityIdentifier = kCoverId;
    addSubview(coverButton_);

    image_back_ = std::make_shared<pf::View>();
    image_back_->backgroundColor = pf::Color::white();
    image_back_->layer().cornerRadius = 45;
    image_back_->clipsToBounds = true;
    addSubview(image_back_);
    user_head_image_ = std::make_shared<pf::ImageView>();
    user_head_image_->setImage(pf::Image::named(kDefaultPicture));
    user_head_image_->contentMode = pf::ContentMode::ScaleAspectFill;
    user_head_image_->layer().cornerRadius = 43;
    user_head_image_->clipsToBounds = true;
    addSubview(user_head_image_);

    editButton_ = pf::Button::create();
    editButton_->setTitle(kEditTitle, pf::ControlState::Normal);
    editButton_->setTitleColor(pf::Color::rgb255(83, 83, 83), pf::ControlState::Normal);
    editButton_->titleLabel()->setFont(pf::Font::system(12 + headStep()));
    editButton_->layer().borderWidth = 1;
    editButton_->layer().borderColor = pf::Color::rgb255(186, 186, 186);
    editButton_->layer().cornerRadius = 3;
    editButton_->clipsToBounds = true;
    addSubview(editButton_);

    user_name_label_ = makeLabel(nameFont(), pf::Color::rgb255(51, 51, 51));
    addSubview(user_name_label_);
    rankView_ = pf::Button::create();
    rankView_->tag = kRankTag;
    rankView_->backgroundColor = pf::Color::rgb255(240, 60, 70);
    rankView_->layer().cornerRadius = 3;
    rankView_->clipsToBounds = true;
    rankView_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    rankView_->titleLabel()->setFont(rankFont());
    rankView_->accessibilityLabel = "等级";
    addSubview(rankView_);
    user_image_renzheng_ = std::make_shared<pf::ImageView>();
    user_image_renzheng_->setImage(pf::Image::named(kBadgePicture));
    user_image_renzheng_->hidden = true;
    addSubview(user_image_renzheng_);

    user_age_btn_ = pf::Button::create();
    user_age_btn_->userInteractionEnabled = false;
    user_age_btn_->layer().cornerRadius = 2;
    user_age_btn_->clipsToBounds = true;
    user_age_btn_->backgroundColor = pf::Color::rgb255(56, 180, 229);
    user_age_btn_->setImage(pf::Image::named("nan"), pf::ControlState::Normal);
    user_age_btn_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    user_age_btn_->titleLabel()->setFont(pf::Font::system(11 + headStep()));
    addSubview(user_age_btn_);
    user_state_label_ = makeLabel(pf::Font::system(15 + headStep()), pf::Color::rgb255(102, 102, 102));
    addSubview(user_state_label_);

    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    const double side = medalSide(frame.width());
    layout->itemSize = {side, side};
    layout->scrollDirection = pf::CollectionViewScrollDirection::Horizontal;
    layout->minimumInteritemSpacing = 0;
    layout->minimumLineSpacing = 8;
    medalCollectionView_ = std::make_shared<pf::CollectionView>(pf::Rect{}, layout);
    medalCollectionView_->backgroundColor = pf::Color::white();
    medalCollectionView_->accessibilityIdentifier = "勋章";
    medalCollectionView_->registerClass<PersonalMeadlCollectionViewCell>(PersonalMeadlCollectionViewCell::kReuseIdentifier);
    addSubview(medalCollectionView_);

    for (long i = 0; i < 4; ++i) {
        auto counter = pf::Button::create();
        counter->tag = kFirstCounterTag + i;
        counter->accessibilityIdentifier = kCaptions[i];
        auto caption = makeLabel(captionFont(), pf::Color::rgb255(153, 153, 153));
        caption->setText(kCaptions[i]);
        auto value = makeLabel(valueFont(), pf::Color::rgb255(51, 51, 51));
        value->setText("0");
        counter->addSubview(value);
        counter->addSubview(caption);
        addSubview(counter);
        counters_.push_back(counter);
        captions_.push_back(caption);
        values_.push_back(value);
    }

    leftBackBtn_ = pf::Button::create();
    leftBackBtn_->setImage(pf::Image::named("leftNavArrow"), pf::ControlState::Normal);
    leftBackBtn_->contentHorizontalAlignment = pf::ContentHorizontalAlignment::Left;
    leftBackBtn_->accessibilityLabel = "返回";
    addSubview(leftBackBtn_);
    rightBackBtn_ = pf::Button::create();
    rightBackBtn_->setImage(pf::Image::named("rightNavArrow"), pf::ControlState::Normal);
    rightBackBtn_->contentHorizontalAlignment = pf::ContentHorizontalAlignment::Right;
    rightBackBtn_->accessibilityLabel = "返回";
    rightBackBtn_->hidden = true;
    addSubview(rightBackBtn_);
}

void PersonalCenterHeadView::wire() {
    auto self = std::static_pointer_cast<PersonalCenterHeadView>(shared_from_this());
    medalCollectionView_->setDataSource(self);
    medalCollectionView_->setDelegate(self);
    coverButton_->addTarget(self, &PersonalCenterHeadView::user_back_button, pf::ControlEvents::TouchUpInside);
    editButton_->addTarget(self, &PersonalCenterHeadView::editTapped, pf::ControlEvents::TouchUpInside);
    leftBackBtn_->addTarget(self, &PersonalCenterHeadView::backTapped, pf::ControlEvents::TouchUpInside);
    rightBackBtn_->addTarget(self, &PersonalCenterHeadView::backTapped, pf::ControlEvents::TouchUpInside);
    rankView_->addTarget(self, &PersonalCenterHeadView::counterTapped, pf::ControlEvents::TouchUpInside);
    for (const auto& counter : counters_) {
        counter->addTarget(self, &PersonalCenterHeadView::counterTapped, pf::ControlEvents::TouchUpInside);
    }
}

void PersonalCenterHeadView::user_back_button() {
    if (backgroundImageClick) backgroundImageClick();
}

void PersonalCenterHeadView::editTapped() {
    if (editButtonClick) editButtonClick();
}

void PersonalCenterHeadView::backTapped() {
    if (backButtonClick) backButtonClick();
}

void PersonalCenterHeadView::counterTapped(pf::Button& sender) {
    if (friendButtonClick) friendButtonClick(sender.tag);
}

void PersonalCenterHeadView::setPersonalCenterHeadModelReloadDataWithHeadModel(const PersonalCenterHeadModel& model,
                                                                              const std::vector<std::string>& medals) {
    auto& loader = pf::ImageLoader::shared();
    loader.setImage(user_back_Image_, model.frontPhotoUrl, kDefaultPicture);
    loader.setImage(user_head_image_, model.headImgUrl, kDefaultPicture);
    auto record = model;  // the masked mobile is kept on the record it is made from
    user_name_label_->setText(model.name.empty() ? record.dealMobileText() : model.name);
    user_age_btn_->setTitle(model.ageText(), pf::ControlState::Normal);
    const std::string* counts[4] = {&model.focusCount, &model.fansCount, &model.totalScore, &model.dayScore};
    for (size_t i = 0; i < 4; ++i) values_[i]->setText(DisplayHelpers::zeroIfNullText(pf::Value(*counts[i])));
    user_state_label_->setText(model.singleText());
    user_image_renzheng_->hidden = model.isAdmin != "1";
    const bool female = model.sexText() == "女";
    user_age_btn_->setImage(pf::Image::named(female ? "nv" : "nan"), pf::ControlState::Normal);
    user_age_btn_->backgroundColor = female ? pf::Color::rgb255(255, 55, 96) : pf::Color::rgb255(56, 180, 229);
    dataArray_ = medals;
    medalCollectionView_->reloadData();
    setNeedsLayout();
}

void PersonalCenterHeadView::setrankLabelWithNSString(const std::string& text) {
    if (text.empty()) return;
    rankView_->setTitle(text, pf::ControlState::Normal);
    rankWidth_ = 15 + pf::TextMetrics::current().measure(text, rankFont(), 20).width;
    setNeedsLayout();
}

void PersonalCenterHeadView::setUserBackImage(const std::shared_ptr<pf::Image>& image) {
    pf::ImageLoader::shared().cancel(user_back_Image_);
    user_back_Image_->setImage(image);
}

void PersonalCenterHeadView::setCoverHeight(double height) {
    coverHeight_ = height;
    setNeedsLayout();
}

long PersonalCenterHeadView::numberOfItemsInSection(pf::CollectionView&, long) { return long(dataArray_.size()); }

std::shared_ptr<pf::CollectionViewCell> PersonalCenterHeadView::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                                      const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PersonalMeadlCollectionViewCell>(
        collectionView.dequeueReusableCell(PersonalMeadlCollectionViewCell::kReuseIdentifier, indexPath));
    const size_t i = size_t(indexPath.item());
    cell->backimage()->setImage(i < dataArray_.size() ? pf::Image::named(dataArray_[i]) : nullptr);
    cell->accessibilityIdentifier = pf::format("勋章%zu", i + 1);
    return cell;
}

void PersonalCenterHeadView::didSelectItemAtIndexPath(pf::CollectionView&, const pf::IndexPath& indexPath) {
    if (auto d = delegate.lock()) d->collectionViewDidSelectItemAtIndex(indexPath.item());
}

void PersonalCenterHeadView::layoutSubviews() {
    pf::View::layoutSubviews();
    const double w = bounds().width();
    // The cover keeps the header's bottom part in place when it grows.
    const double stretch = coverHeight_ - w * 2 / 3;
    user_back_Image_->setFrame({0, 0, w, coverHeight_});
    coverButton_->setFrame({0, 64 + stretch, w, coverHeight_ - 64 - stretch});
    double y = coverHeight_;
    image_back_->setFrame({(w - kRingSide) / 2, y - kAvatarBelowCover, kRingSide, kRingSide});
    user_head_image_->setFrame({(w - kAvatarSide) / 2, y - kAvatarBelowCover + 2, kAvatarSide, kAvatarSide});
    editButton_->setFrame({w - 85, y + 10, 75, 26});

    y += kAvatarBelowCover + 6;
    const double n = textHeight("幸福的小主", nameFont(), 200, 30);
    const double nameWidth =
        std::min(w - 120, pf::TextMetrics::current().measure(user_name_label_->text(), nameFont(), w).width + 2);
    const double rankWidth = rankView_->titleForState(pf::ControlState::Normal).empty() ? 0 : rankWidth_;
    const double badge = user_image_renzheng_->hidden ? 0 : 18;
    double x = (w - nameWidth - (rankWidth > 0 ? rankWidth + 5 : 0) - (badge > 0 ? badge + 5 : 0)) / 2;
    user_name_label_->setFrame({x, y, nameWidth, n});
    x += nameWidth + 5;
    rankView_->hidden = rankWidth <= 0;
    rankView_->setFrame({x, y + (n - 14) / 2, rankWidth, 14});
    if (rankWidth > 0) x += rankWidth + 5;
    user_image_renzheng_->setFrame({x, y + (n - 18) / 2, 18, 18});

    y += n + 6;
    const std::string age = user_age_btn_->titleForState(pf::ControlState::Normal);
    const double ageWidth = 16 + pf::TextMetrics::current().measure(age, pf::Font::system(11 + headStep())).width + 8;
    const std::string state = user_state_label_->text();
    const double stateWidth = state.empty() ? 0 : pf::TextMetrics::current().measure(state, user_state_label_->font()).width + 2;
    x = (w - ageWidth - (stateWidth > 0 ? stateWidth + 8 : 0)) / 2;
    user_age_btn_->setFrame({x, y, ageWidth, 16});
    user_state_label_->setFrame({x + ageWidth + 8, y - 1, stateWidth, 18});

    y += 16 + 8;
    const double side = medalSide(w);
    const double stripWidth = side * 8 + 8 * 7;
    medalCollectionView_->setFrame({std::max(0.0, (w - stripWidth) / 2), y, std::min(w, stripWidth), side});

    y += side + 10;
    const double c = textHeight("300", captionFont(), 100, 30);
    const double v = textHeight("300", valueFont(), 100, 30);
    const double cell = w / 4;
    for (size_t i = 0; i < counters_.size(); ++i) {
        counters_[i]->setFrame({cell * double(i), y, cell, v + c});
        values_[i]->setFrame({0, 0, cell, v});
        captions_[i]->setFrame({0, v, cell, c});
    }
    leftBackBtn_->setFrame({20, 22, 45, 40});
    rightBackBtn_->setFrame({w - 65, 22, 45, 40});
}
