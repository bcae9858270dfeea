#include "community/companions/SelectDetailCell.h"

#include <random>

#include "community/companions/SelectDetailCollectionViewCell.h"
#include "core/DisplayHelpers.h"
#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"

namespace {

const pf::Color kTabGrey = pf::Color::rgb255(243, 243, 243);
constexpr double kTabHeight = 40;

std::shared_ptr<pf::Button> tabButton() {
    auto button = pf::Button::create();
    button->titleLabel()->setFont(pf::Font::system(14 + DisplayHelpers::fontStepForScreen()));
    button->setTitleColor(pf::Color::rgb255(102, 102, 102), pf::ControlState::Normal);
    button->backgroundColor = kTabGrey;
    return button;
}

}  // namespace

const std::vector<std::string>& SelectDetailCell::randomImageNames() {
    static const std::vector<std::string> names{"zhongjiangmiji",   "xieerduo",     "shejiaomingxin",
                                                "qingguoqingcheng", "tutujingling", "haoqichongtian"};
    return names;
}

std::shared_ptr<pf::Image> SelectDetailCell::getRandomImage() {
    static std::mt19937 generator{std::random_device{}()};
    const auto& names = randomImageNames();
    std::uniform_int_distribution<size_t> pick(0, names.size() - 1);
    return pf::Image::named(names[pick(generator)]);
}

std::shared_ptr<SelectDetailCell> SelectDetailCell::create() {
    auto cell = std::make_shared<SelectDetailCell>();
    cell->collectionview_->setDataSource(cell);
    cell->collectionview_->setDelegate(cell);
    for (const auto& button : {cell->likeButton_, cell->signupButton_, cell->wantToGo_}) {
        button->addTarget(cell, &SelectDetailCell::likeOrSignUpButtonClick, pf::ControlEvents::TouchUpInside);
    }
    return cell;
}

SelectDetailCell::SelectDetailCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    topView_ = std::make_shared<pf::View>();
    topView_->backgroundColor = kTabGrey;
    contentView()->addSubview(topView_);
    likeButton_ = tabButton();
    likeButton_->backgroundColor = pf::Color::white();  // the likers tab is the first shown
    signupButton_ = tabButton();
    wantToGo_ = tabButton();
    wantToGo_->hidden = true;
    for (const auto& button : {likeButton_, signupButton_, wantToGo_}) topView_->addSubview(button);

    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    const double side = DisplayHelpers::widthScale(30);
    layout->itemSize = {side, side + 10};
    layout->minimumInteritemSpacing = 10;
    layout->minimumLineSpacing = 0;
    collectionview_ = std::make_shared<pf::CollectionView>(pf::Rect{}, layout);
    collectionview_->backgroundColor = pf::Color::white();
    collectionview_->showsHorizontalScrollIndicator = false;
    collectionview_->showsVerticalScrollIndicator = false;
    collectionview_->registerClass<SelectDetailCollectionViewCell>(SelectDetailCollectionViewCell::kReuseIdentifier);
    contentView()->addSubview(collectionview_);

    noneMessageLabel_ = std::make_shared<pf::Label>();
    noneMessageLabel_->setFont(pf::Font::system(15 + DisplayHelpers::fontStepForScreen()));
    noneMessageLabel_->setTextColor(pf::Color::rgb255(153, 153, 153));
    noneMessageLabel_->hidden = true;
    contentView()->addSubview(noneMessageLabel_);
}

void SelectDetailCell::setDataArrayWithLIkeArray(const Members* likers, const Members* applicants,
                                                 const Members* partners) {
    if (likers) likers_ = *likers;
    if (applicants) applicants_ = *applicants;
    if (partners) partners_ = *partners;
    collectionview_->reloadData();
}

const SelectDetailCell::Members& SelectDetailCell::currentMembers() const {
    switch (likeState) {
        case 0: return likers_;
        case 1: return applicants_;
        default: return partners_;
    }
}

void SelectDetailCell::likeOrSignUpButtonClick(pf::Button& button) {
    likeState = &button == likeButton_.get() ? 0 : &button == signupButton_.get() ? 1 : 2;
    static const char* const kEmptyTexts[] = {"暂无人员喜欢！", "暂无人员报名！", "暂无人员想去！"};
    const bool empty = currentMembers().empty();
    noneMessageLabel_->hidden = !empty;
    if (empty) noneMessageLabel_->setText(kEmptyTexts[likeState]);
    for (const auto& tab : {likeButton_, signupButton_, wantToGo_}) {
        tab->backgroundColor = tab.get() == &button ? pf::Color::white() : kTabGrey;
    }
    collectionview_->reloadData();
}

long SelectDetailCell::numberOfItemsInSection(pf::CollectionView&, long) { return long(currentMembers().size()); }

std::shared_ptr<pf::CollectionViewCell> SelectDetailCell::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                                const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<SelectDetailCollectionViewCell>(
        collectionView.dequeueReusableCell(SelectDetailCollectionViewCell::kReuseIdentifier, indexPath));
    const auto& member = currentMembers()[size_t(indexPath.item())];
    if (member->headUrl.empty()) {
        cell->icon_image()->setImage(pf::Image::named("set_news"));
    } else {
        pf::ImageLoader::shared().setImage(cell->icon_image(), member->headUrl, "set_news");
    }
    cell->nameString = member->headUrl;
    return cell;
}

void SelectDetailCell::didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) {
    if (likeState != 0 || !selectTitlecClickBack) return;
    if (auto cell = std::dynamic_pointer_cast<SelectDetailCollectionViewCell>(collectionView.cellForItemAtIndexPath(indexPath))) {
        selectTitlecClickBack(cell->nameString);
    }
}

void SelectDetailCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    topView_->setFrame({0, 0, w, kTabHeight});
    const double tabWidth = w / 3;
    likeButton_->setFrame({0, 0, tabWidth, kTabHeight});
    signupButton_->setFrame({tabWidth, 0, tabWidth, kTabHeight});
    wantToGo_->setFrame({2 * tabWidth, 0, tabWidth, kTabHeight});
    const double side = DisplayHelpers::widthScale(30);
    collectionview_->setFrame({10, kTabHeight + 8, w - 20, side + 10});
    noneMessageLabel_->setFrame({10, kTabHeight + 8, w - 20, side});
}
