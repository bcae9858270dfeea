#include "community/companions/MateHeadView.h"

#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/PhotoImageCell.h"

namespace {

pf::Font mateHeadFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }

constexpr double kHeadMargin = 15;
constexpr double kGridTopMargin = 10;  // collectionViewTopMargin
constexpr double kLabelGap = 7;

}  // namespace

double MateHeadView::gridHeight(size_t pictureCount) {
    if (pictureCount == 0) return 0;
    const double row = (DisplayHelpers::screenWidth() - 40) / 3 + 10;
    return pictureCount < 3 ? row : 2 * row;
}

std::shared_ptr<MateHeadView> MateHeadView::create(const pf::Rect& frame, const pf::Value& pictures,
                                                   const std::vector<std::string>& labels, const pf::Value& userImages,
                                                   std::shared_ptr<ZQPartenerListModel> model) {
    auto header = std::make_shared<MateHeadView>(frame);
    header->pictures_ = pictures.isArray() ? pictures : pf::Value::makeArray();
    header->labels_ = labels;
    header->userImages_ = userImages.isArray() ? userImages : pf::Value::makeArray();
    header->mateModel_ = std::move(model);
    header->grid_->setDataSource(header);
    header->grid_->setDelegate(header);
    std::weak_ptr<MateHeadView> weak = header;
    auto authorTapped = [weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->goToUserDetailMessage();
    };
    header->userHead_->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>(authorTapped));
    header->userHead_->accessibilityIdentifier = "avatar";
    header->userName_->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>(authorTapped));
    header->cancelButton_->addTarget(header, &MateHeadView::cancleTrip, pf::ControlEvents::TouchUpInside);
    header->fill();
    return header;
}

MateHeadView::MateHeadView(const pf::Rect& frame) : pf::View(frame) {
    backgroundColor = pf::Color::white();
    userHead_ = std::make_shared<pf::ImageView>();
    userHead_->userInteractionEnabled = true;
    userHead_->clipsToBounds = true;
    userName_ = std::make_shared<pf::Label>();
    userName_->userInteractionEnabled = true;
    ageButton_ = pf::Button::create();
    ageButton_->userInteractionEnabled = false;
    title_ = std::make_shared<pf::Label>();
    title_->numberOfLines = 0;
    labelView_ = std::make_shared<pf::View>();
    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    const double side = (DisplayHelpers::screenWidth() - 50) * 0.25;
    layout->itemSize = {side, side + 10};
    layout->minimumInteritemSpacing = 5;
    layout->minimumLineSpacing = 0;
    grid_ = std::make_shared<pf::CollectionView>(pf::Rect{}, layout);
    grid_->backgroundColor = pf::Color::white();
    grid_->scrollEnabled = false;
    cancelButton_ = pf::Button::create();
    for (const auto& v : std::vector<std::shared_ptr<pf::View>>{userHead_, userName_, ageButton_, title_, labelView_,
                                                                grid_, cancelButton_}) {
        addSubview(v);
    }
}

void MateHeadView::fill() {
    const ZQPartenerListModel& post = *mateModel_;
    const std::string me = GlobalUtils::getMemberId();
    cancelButton_->hidden =
        !(!me.empty() && me == post.memberId && post.state() == ZQPartenerListModel::State::Ongoing);

    userName_->setTextColor(pf::Color::rgb255(26, 26, 26));
    userName_->setFont(mateHeadFont(14));
    userName_->setText(post.memberName());

    userHead_->layer().cornerRadius = DisplayHelpers::widthScale(32) / 2;
    pf::ImageLoader::shared().setImage(userHead_, post.memberHeadUrl, "set_news");

    ageButton_->clipsToBounds = true;
    ageButton_->layer().cornerRadius = 3;
    ageButton_->titleLabel()->setFont(mateHeadFont(11));
    setAgeNumber(post.memberAge, post.memberSex);

    title_->setFont(mateHeadFont(15));
    cancelButton_->titleLabel()->setFont(mateHeadFont(13));
    cancelButton_->setTitle(kCloseTitle, pf::ControlState::Normal);
    cancelButton_->setTitleColor(pf::Color::rgb255(102, 102, 102), pf::ControlState::Normal);
    cancelButton_->layer().borderColor = pf::Color::lightGray();
    cancelButton_->layer().borderWidth = 1;
    cancelButton_->clipsToBounds = true;
    cancelButton_->layer().cornerRadius = 3;

    PhotoImageCell::registerIn(*grid_);
    setLabelViewWithlabelArray();
    setStringWithTitleString(ZQPartenerListModel::headingTitle(post.fromCity, post.startTime), " " + post.tripExplain);
    collectionViewHeight_ = gridHeight(pictures_.size());
    grid_->reloadData();
    setNeedsLayout();
}

void MateHeadView::setStringWithTitleString(const std::string& title, const std::string& body) {
    title_->setAttributedText(ZQPartenerListModel::attributedHeading(title, body));
}

void MateHeadView::setAgeNumber(const std::string& age, const std::string& sex) {
    const bool man = sex == "0";
    ageButton_->setImage(pf::Image::named(man ? "nan" : "nv"), pf::ControlState::Normal);
    ageButton_->backgroundColor = man ? pf::Color::rgb255(56, 180, 229) : pf::Color::rgb255(255, 55, 96);
    ageButton_->setTitle(age.empty() ? std::string(" 保密") : pf::format(" %s岁", age.c_str()), pf::ControlState::Normal);
    ageButton_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
}

void MateHeadView::setLabelViewWithlabelArray() {
    for (const auto& old : std::vector<std::shared_ptr<pf::View>>(labelView_->subviews())) old->removeFromSuperview();
    const pf::Font font = mateHeadFont(11);
    const double maxWidth = (DisplayHelpers::screenWidth() - 60) * 30;
    double x = 0;
    for (const auto& text : labels_) {
        const pf::Size size = pf::TextMetrics::current().measure(text, font, maxWidth);
        auto label = std::make_shared<pf::Label>(pf::Rect(x, 0, size.width, size.height));
        label->setFont(font);
        label->setTextColor(pf::Color::rgb255(153, 153, 153));
        label->setText(text);
        labelView_->addSubview(label);
        x += size.width + kLabelGap;
    }
    labelViewHeight_ = pf::TextMetrics::current().measure("约", font, maxWidth).height;
}

void MateHeadView::layoutSubviews() {
    pf::View::layoutSubviews();
    const double w = bounds().width();
    const double avatar = DisplayHelpers::widthScale(32);
    userHead_->setFrame({kHeadMargin, 10, avatar, avatar});
    const pf::Size nameSize = pf::TextMetrics::current().measure(userName_->text(), userName_->font(), w / 2, 1);
    const double textX = userHead_->frame().maxX() + 8;
    userName_->setFrame({textX, 10, nameSize.width, nameSize.height});
    const pf::Size ageSize = pf::TextMetrics::current().measure(ageButton_->titleLabel()->text(), ageButton_->titleLabel()->font(), w, 1);
    ageButton_->setFrame({userName_->frame().maxX() + 6, 10, ageSize.width + 22, nameSize.height});
    labelView_->setFrame({textX, userName_->frame().maxY() + 3, w - textX - kHeadMargin, labelViewHeight_});
    cancelButton_->setFrame({w - kHeadMargin - 70, 10 + avatar / 2 - 13, 70, 26});
    const double titleY = userHead_->frame().maxY() + 10;
    const pf::Size titleSize = pf::TextMetrics::current().measure(title_->attributedText(), title_->font(), w - 2 * kHeadMargin);
    title_->setFrame({kHeadMargin, titleY, w - 2 * kHeadMargin, titleSize.height});
    grid_->setFrame({kHeadMargin, title_->frame().maxY() + kGridTopMargin, w - 2 * kHeadMargin, collectionViewHeight_});
}

long MateHeadView::numberOfItemsInSection(pf::CollectionView&, long) { return long(pictures_.size()); }

std::shared_ptr<pf::CollectionViewCell> MateHeadView::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                            const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PhotoImageCell>(
        collectionView.dequeueReusableCell(PhotoImageCell::kReuseIdentifier, indexPath));
    const double side = (DisplayHelpers::screenWidth() - 50) * 0.25;
    pf::ImageLoader::shared().setImage(cell->photo_image(), pictures_[size_t(indexPath.item())].toString(),
                                       pf::Image::withColor(pf::Color::hex(0xe5e5e5), {side, side}));
    cell->medal_button()->hidden = true;
    return cell;
}

void MateHeadView::didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) {
    if (selectCollectionItemIndexBack && &collectionView == grid_.get()) {
        selectCollectionItemIndexBack(indexPath, long(userImages_.size()));
    }
}

void MateHeadView::goToUserDetailMessage() {
    if (selectTitlecClickBack) selectTitlecClickBack(mateModel_);
}

void MateHeadView::cancleTrip() {
    if (cancleBtnBlack) cancleBtnBlack(*this, mateModel_->mateId);
}
