#include "community/trends/ZQTrendMyTableViewCell.h"

#include "base/BaseViewController.h"
#include "base/Contracts.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "community/CountText.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/MateImagesCell.h"
#include "widgets/PhotoListView.h"

namespace {

const pf::Color kAccent = pf::Color::rgb255(253, 55, 96);
const pf::Color kGrey = pf::Color::rgb255(153, 153, 153);

pf::Font trendRowFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }

std::shared_ptr<pf::Label> trendRowLabel(double base, const pf::Color& colour) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(trendRowFont(base));
    label->setTextColor(colour);
    return label;
}

// Asks for a login with a fresh base screen as the sheet's owner, then runs `then`.
void loginThen(std::function<void()> then) {
    Router::perform(Contracts::kLogin, {}, std::make_shared<BaseViewController>(),
                    [then = std::move(then)](const Contracts::LoggedIn&) { then(); });
}

}  // namespace

std::shared_ptr<ZQTrendMyTableViewCell> ZQTrendMyTableViewCell::zQTrendMyTableViewCellWithTableView(pf::TableView& tableView) {
    if (auto cell = std::dynamic_pointer_cast<ZQTrendMyTableViewCell>(tableView.dequeueReusableCell(kReuseIdentifier))) {
        return cell;
    }
    return create();
}

std::shared_ptr<ZQTrendMyTableViewCell> ZQTrendMyTableViewCell::create() {
    auto cell = std::make_shared<ZQTrendMyTableViewCell>();
    cell->iconButton_->addTarget(cell, &ZQTrendMyTableViewCell::iconTapAction, pf::ControlEvents::TouchUpInside);
    cell->deletebutton_->addTarget(cell, &ZQTrendMyTableViewCell::deleteButtonClickAction, pf::ControlEvents::TouchUpInside);
    cell->likeButton_->addTarget(cell, &ZQTrendMyTableViewCell::likeButtonClickAction, pf::ControlEvents::TouchUpInside);
    cell->commiteButton_->addTarget(cell, &ZQTrendMyTableViewCell::editButtonClickAction, pf::ControlEvents::TouchUpInside);
    cell->collectionview_->setDataSource(cell);
    cell->collectionview_->setDelegate(cell);
    return cell;
}

ZQTrendMyTableViewCell::ZQTrendMyTableViewCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    personalMessageView_ = std::make_shared<pf::View>();
    personalMessageView_->backgroundColor = pf::Color::clear();
    contentView()->addSubview(personalMessageView_);
    userIcon_ = std::make_shared<pf::ImageView>(pf::Image::named(kAvatarPlaceholder));
    userIcon_->clipsToBounds = true;
    personalMessageView_->addSubview(userIcon_);
    iconButton_ = pf::Button::create();
    iconButton_->accessibilityLabel = "头像";
    personalMessageView_->addSubview(iconButton_);
    userNameLabel_ = trendRowLabel(14, pf::Color::rgb255(26, 26, 26));
    personalMessageView_->addSubview(userNameLabel_);
    ageButton_ = pf::Button::create();
    ageButton_->titleLabel()->setFont(trendRowFont(11));
    ageButton_->setEnabled(false);
    personalMessageView_->addSubview(ageButton_);
    emotionLabel_ = trendRowLabel(13, pf::Color::rgb255(86, 186, 231));
    personalMessageView_->addSubview(emotionLabel_);

    trendsContentLabel_ = trendRowLabel(15, pf::Color::rgb255(76, 76, 76));
    trendsContentLabel_->numberOfLines = 0;
    contentView()->addSubview(trendsContentLabel_);

    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    const double side = (DisplayHelpers::screenWidth() - 50) * 0.25;
    layout->itemSize = {side, side};
    layout->minimumLineSpacing = 10;
    layout->minimumInteritemSpacing = 10;
    collectionview_ = std::make_shared<pf::CollectionView>(pf::Rect{}, layout);
    collectionview_->backgroundColor = pf::Color::clear();
    MateImagesCell::registerIn(*collectionview_);
    contentView()->addSubview(collectionview_);

    distanceLabel_ = trendRowLabel(13, pf::Color::rgb255(170, 170, 170));
    contentView()->addSubview(distanceLabel_);
    separatorLine_ = std::make_shared<pf::View>();
    separatorLine_->backgroundColor = pf::Color::rgb255(219, 219, 219);
    contentView()->addSubview(separatorLine_);
    publishDateLabel_ = trendRowLabel(13, pf::Color::rgb255(170, 170, 170));
    contentView()->addSubview(publishDateLabel_);

    deletebutton_ = pf::Button::create();
    deletebutton_->setTitle("删除", pf::ControlState::Normal);
    deletebutton_->setTitleColor(pf::Color::rgb255(86, 186, 231), pf::ControlState::Normal);
    deletebutton_->titleLabel()->setFont(trendRowFont(13));
    deletebutton_->hidden = true;
    contentView()->addSubview(deletebutton_);
    likeButton_ = pf::Button::create();
    likeButton_->accessibilityIdentifier = "likeButton";
    likeButton_->titleLabel()->setFont(trendRowFont(13));
    contentView()->addSubview(likeButton_);
    commiteButton_ = pf::Button::create();
    commiteButton_->accessibilityIdentifier = "commentButton";
    commiteButton_->titleLabel()->setFont(trendRowFont(13));
    commiteButton_->setImage(pf::Image::named(kCommentImage), pf::ControlState::Normal);
    contentView()->addSubview(commiteButton_);

    lineView_ = std::make_shared<pf::View>();
    lineView_->backgroundColor = pf::Color::rgb255(243, 243, 243);
    contentView()->addSubview(lineView_);
}

void ZQTrendMyTableViewCell::setTrendModel(std::shared_ptr<ZqvTrendModel> model) {
    model_ = std::move(model);
    if (!model_) return;
    const ZqvTrendModel& m = *model_;
    personalMessageView_->hidden = !m.isShowPesonalMessage;
    if (m.isShowPesonalMessage) {
        pf::ImageLoader::shared().setImage(userIcon_, m.headportrait, kAvatarPlaceholder);
        userNameLabel_->setText(m.shownName());
        setAgeNumber(m.mrage, m.sex == "0" ? "nan" : "nv");
        emotionLabel_->setText(m.emotion);
    }
    collectionview_->hidden = !m.hasPictures();
    trendsContentLabel_->setText(m.content);
    publishDateLabel_->setText(m.createDate);
    distanceLabel_->setText(m.distance);
    deletebutton_->hidden = m.memberId != GlobalUtils::getMemberId();
    const bool liked = m.existLike == 1;
    for (auto state : {pf::ControlState::Normal, pf::ControlState::Highlighted}) {
        likeButton_->setImage(pf::Image::named(liked ? kLikedImage : kUnlikedImage), state);
    }
    likeButton_->setTitle(" " + m.likeCount, pf::ControlState::Normal);
    likeButton_->setTitleColor(liked ? kAccent : kGrey, pf::ControlState::Normal);
    commiteButton_->setTitle(" " + m.commentCount, pf::ControlState::Normal);
    commiteButton_->setTitleColor(kAccent, pf::ControlState::Normal);
    collectionview_->reloadData();
    setNeedsLayout();
}

void ZQTrendMyTableViewCell::setAgeNumber(const std::string& age, const std::string& sexImage) {
    ageButton_->setImage(pf::Image::named(sexImage), pf::ControlState::Normal);
    ageButton_->setImage(pf::Image::named(sexImage), pf::ControlState::Disabled);
    ageButton_->backgroundColor = sexImage == "nv" ? pf::Color::rgb255(255, 55, 96) : pf::Color::rgb255(56, 180, 229);
    const std::string title = age.empty() ? "保密" : pf::format(" %s岁", age.c_str());
    ageButton_->setTitle(title, pf::ControlState::Normal);
    ageButton_->setTitle(title, pf::ControlState::Disabled);
    ageButton_->setTitleColor(pf::Color::white(), pf::ControlState::Disabled);
}

void ZQTrendMyTableViewCell::openPhotoBrowser(const std::shared_ptr<pf::CollectionView>& grid,
                                              const pf::IndexPath& indexPath, const pf::Value& pictures) {
    PhotoListView::photoListView()->clickCollectionViewCellAction()(grid, indexPath, pictures);
}

void ZQTrendMyTableViewCell::iconTapAction() {
    if (iconButtonClick && model_) iconButtonClick(model_);
}

void ZQTrendMyTableViewCell::deleteButtonClickAction() {
    if (deleteBtnClick) deleteBtnClick();
}

void ZQTrendMyTableViewCell::editButtonClickAction() {
    pf::Analytics::shared().event("dynamic_comment");
    if (GlobalUtils::isUserLogin()) {
        if (editButtonClick) editButtonClick();
        return;
    }
    std::weak_ptr<ZQTrendMyTableViewCell> weak = std::static_pointer_cast<ZQTrendMyTableViewCell>(shared_from_this());
    loginThen([weak] {
        if (auto s = weak.lock(); s && s->editButtonClick) s->editButtonClick();
    });
}

void ZQTrendMyTableViewCell::likeButtonClickAction() {
    pf::Analytics::shared().event("like_dynamic");
    if (!model_) return;
    likeButton_->setEnabled(false);
    const bool isLike = model_->existLike == 0;
    if (GlobalUtils::isUserLogin()) {
        loginSuccessActionWithIsLike(isLike);
        return;
    }
    likeButton_->setEnabled(true);
    std::weak_ptr<ZQTrendMyTableViewCell> weak = std::static_pointer_cast<ZQTrendMyTableViewCell>(shared_from_this());
    loginThen([weak, isLike] {
        if (auto s = weak.lock()) s->loginSuccessActionWithIsLike(isLike);
    });
}

void ZQTrendMyTableViewCell::loginSuccessActionWithIsLike(bool isLike) {
    if (!likeButtonClick) {
        likeButton_->setEnabled(true);
        return;
    }
    std::weak_ptr<ZQTrendMyTableViewCell> weak = std::static_pointer_cast<ZQTrendMyTableViewCell>(shared_from_this());
    // The completion belongs to this row and the record it showed when tapped.
    std::weak_ptr<ZqvTrendModel> record = model_;
    likeButtonClick(isLike, [weak, record, isLike](bool success) {
        auto s = weak.lock();
        if (!s) return;
        if (s->model_ != record.lock()) {
            // The row shows another post now: only the button comes back.
            s->likeButton_->setEnabled(true);
            return;
        }
        s->likeFinished(isLike, success);
    });
}

void ZQTrendMyTableViewCell::likeFinished(bool isLike, bool success) {
    if (!success || !model_) {
        likeButton_->setEnabled(true);
        return;
    }
    likeButton_->setImage(pf::Image::named(isLike ? kLikedImage : kUnlikedImage), pf::ControlState::Normal);
    pf::addAnimation(likeButton_, "SHOW", {.keyPath = "transform.scale", .values = {0.1, 1.0, 1.5}});
    model_->existLike = isLike ? 1 : 0;
    model_->likeCount = CountText::stepped(model_->likeCount, isLike ? 1 : -1);
    likeButton_->setTitleColor(isLike ? kAccent : kGrey, pf::ControlState::Normal);
    likeButton_->setTitle(" " + model_->likeCount, pf::ControlState::Normal);
    model_->refreshFrame();
    setNeedsLayout();
    likeButton_->setEnabled(true);
}

long ZQTrendMyTableViewCell::numberOfItemsInSection(pf::CollectionView&, long) {
    return model_ ? long(model_->pcList.size()) : 0;
}

std::shared_ptr<pf::CollectionViewCell> ZQTrendMyTableViewCell::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                                     const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<MateImagesCell>(
        collectionView.dequeueReusableCell(MateImagesCell::kReuseIdentifier, indexPath));
    cell->showThumbnail(model_->pcList[size_t(indexPath.item())]["bigpicPath"].toString());
    return cell;
}

void ZQTrendMyTableViewCell::didSelectItemAtIndexPath(pf::CollectionView&, const pf::IndexPath& indexPath) {
    if (itemClick && model_) itemClick(collectionview_, indexPath, model_->pcList);
}

void ZQTrendMyTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    if (!model_) return;
    const TrendFrames& f = model_->trendFrames;
    const double w = DisplayHelpers::screenWidth();
    const double i = w / 320 * 34;
    double x = 10;
    double y = 10;
    if (model_->isShowPesonalMessage) {
        personalMessageView_->setFrame({0, 0, w, i + 10});
        userIcon_->setFrame({10, 10, i, i});
        userIcon_->layer().cornerRadius = i / 2;
        iconButton_->setFrame(userIcon_->frame());
        userNameLabel_->setFrame({userIcon_->frame().maxX() + 10, 10, f.nicknameWidth, i});
        // On the name's vertical centre.
        ageButton_->setFrame({userNameLabel_->frame().maxX() + 10, userNameLabel_->frame().midY() - f.ageHeight / 2,
                              f.ageWidth, f.ageHeight});
        ageButton_->layer().cornerRadius = 3;
        ageButton_->clipsToBounds = true;
        emotionLabel_->setFrame({ageButton_->frame().maxX() + 5, 10, f.emotionWidth, i});
        x = i + 20;
        y = i + 10;
    }
    trendsContentLabel_->setFrame({x, y, f.contentWidth, f.contentHeight});
    if (f.contentHeight != 0) y = trendsContentLabel_->frame().maxY() + 10;
    collectionview_->setFrame({x, y, f.collectionViewWidth, f.collectionViewHeight});
    if (f.collectionViewHeight != 0) y = collectionview_->frame().maxY() + 10;
    distanceLabel_->setFrame({x, y, f.distanceWidth, f.distanceHeight});
    const pf::Rect d = distanceLabel_->frame();
    separatorLine_->setFrame({d.maxX() + 4.5, d.minY() + 1, 1 / pf::Screen::main().scale(), d.height()});
    publishDateLabel_->setFrame({d.maxX() + 10, d.minY(), f.timeWidth, d.height()});
    deletebutton_->setFrame({publishDateLabel_->frame().maxX() + 10, d.minY(), 50, d.height()});
    const auto icon = pf::Image::named(kCommentImage);
    const pf::Size iconSize = icon ? icon->size() : pf::Size{};
    const double lineCentre = deletebutton_->center().y;
    const double commentWidth = iconSize.width + f.commentCountWidth;
    commiteButton_->setFrame({w - 10 - commentWidth, lineCentre - iconSize.height / 2, commentWidth, iconSize.height});
    const double likeWidth = iconSize.width + f.likeCountWidth;
    likeButton_->setFrame({commiteButton_->frame().minX() - 17 - likeWidth, lineCentre - iconSize.height / 2, likeWidth,
                           iconSize.height});
    lineView_->setFrame({0, d.maxY() + 10, w, 10});
    collectionview_->reloadData();
}
