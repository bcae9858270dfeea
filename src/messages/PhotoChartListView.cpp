#include "messages/PhotoChartListView.h"

#include "base/BaseViewController.h"
#include "core/Amounts.h"
#include "core/ImageCommon.h"
#include "core/SharedSelf.h"
#include "messages/NotificationDataCell.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "platform/vendor/ImageLoader.h"

namespace {

constexpr double kCounterWidth = 60, kCounterHeight = 25, kCounterTop = 15, kCounterCorner = 8;
const pf::Color kPlaceholderGrey = pf::Color::hex(0xE5E5E5);

bool isPicturePath(const std::string& text) {
    return !text.empty() && pf::hasPrefix(text, "http://") &&
           (pf::hasSuffix(text, ".png") || pf::hasSuffix(text, ".jpg") || pf::hasSuffix(text, ".JPG"));
}

// The first value of a dictionary entry that is a picture address ("" when none is).
std::string addressInDictionary(const pf::Value& entry) {
    for (const auto& [key, value] : entry.dict()) {
        if (value.isString() && isPicturePath(value.asString())) return value.asString();
    }
    return "";
}

}  // namespace

PhotoChartListView::PhotoChartListView() : pf::View(pf::Screen::main().bounds()) {}

std::shared_ptr<PhotoChartListView> PhotoChartListView::photoChartListView(std::weak_ptr<BaseViewController> screen) {
    return create(pf::Screen::main().bounds(), std::move(screen));
}

std::shared_ptr<PhotoChartListView> PhotoChartListView::create(const pf::Rect&, std::weak_ptr<BaseViewController> screen) {
    auto viewer = std::make_shared<PhotoChartListView>();
    viewer->screen_ = std::move(screen);
    viewer->setUp();
    return viewer;
}

void PhotoChartListView::setUp() {
    const pf::Rect screen = pf::Screen::main().bounds();
    const double W = screen.width(), H = screen.height();
    backgroundColor = pf::Color::clear();
    alpha = 0;

    markView_ = std::make_shared<pf::View>(bounds());
    markView_->backgroundColor = pf::Color::black();
    markView_->alpha = 0;
    addSubview(markView_);

    myScrollView_ = std::make_shared<pf::ScrollView>(pf::Rect{-kSlotGap, 0, W + 2 * kSlotGap, H});
    myScrollView_->pagingEnabled = true;
    myScrollView_->setDelegate(sharedSelf(this));
    addSubview(myScrollView_);

    titleLabel_ = std::make_shared<pf::Label>(pf::Rect{(W - kCounterWidth) / 2, kCounterTop, kCounterWidth, kCounterHeight});
    titleLabel_->setTextColor(pf::Color::white());
    titleLabel_->setTextAlignment(pf::TextAlignment::Center);
    titleLabel_->setFont(pf::Font::boldSystem(15));
    titleLabel_->setText("0/0");
    titleLabel_->hidden = true;
    titleLabel_->layer().cornerRadius = kCounterCorner;
    titleLabel_->clipsToBounds = true;
    addSubview(titleLabel_);

    std::weak_ptr<PhotoChartListView> weak = sharedSelf(this);
    clickCollectionViewCellAction = [weak](const std::shared_ptr<pf::TableView>& list, const pf::IndexPath& indexPath,
                                           const pf::Value& pictures, const pf::Value& rows) {
        if (auto s = weak.lock()) s->myHeadView(list, indexPath, pictures, rows);
    };
    if (auto window = pf::Window::keyWindow()) window->addSubview(sharedSelf(this));
}

std::string PhotoChartListView::returnImageUrlFrom(const pf::Value& entry) {
    return pf::replaceAll(returnImageSmallUrlFrom(entry), "_small", "");
}

std::string PhotoChartListView::returnImageSmallUrlFrom(const pf::Value& entry) {
    if (entry.isString()) return entry.asString();
    if (entry.isDict()) return addressInDictionary(entry);
    return "";
}

void PhotoChartListView::setCounter(long shown) { titleLabel_->setText(pf::format("%ld/%ld", shown + 1, totalIndex_)); }

bool PhotoChartListView::statusBarHidden() const {
    if (pf::Application::shared().statusBarHidden) return true;
    auto screen = screen_.lock();
    return screen && screen->statusBarHiden();
}

void PhotoChartListView::setStatusBarHiden(bool hidden) {
    if (auto screen = screen_.lock()) screen->setStatusBarHiden(hidden);
}

void PhotoChartListView::myHeadView(const std::shared_ptr<pf::TableView>& list, const pf::IndexPath& indexPath,
                                    const pf::Value& pictures, const pf::Value& rows) {
    auto cell = list ? std::dynamic_pointer_cast<NotificationIconCell>(list->cellForRowAtIndexPath(indexPath)) : nullptr;
    auto tapped = cell ? std::dynamic_pointer_cast<pf::ImageView>(cell->contentView()->viewWithTag(kPictureTag)) : nullptr;
    if (!tapped) return;

    fromNavigationBarHidden_ = statusBarHidden();
    setStatusBarHiden(true);

    currentIndex_ = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (Amounts::leadingInteger(rows[i].toString()) == indexPath.row) currentIndex_ = long(i);
    }
    totalIndex_ = long(pictures.size());
    setCounter(currentIndex_);

    const pf::Rect screen = pf::Screen::main().bounds();
    const double slot = myScrollView_->frame().width();
    myScrollView_->setContentSize({slot * double(totalIndex_), screen.height()});
    alpha = 1;

    const pf::Rect origin = tapped->convertRectTo(tapped->bounds(), nullptr);
    myScrollView_->setContentOffset({slot * double(currentIndex_), 0});
    orginRect_ = origin;

    addOtherPages(list, pictures, rows);

    auto page = makePage(currentIndex_);
    page->setContentWithFrame(origin);
    myScrollView_->addSubview(page);
    page->setI_delegate(sharedSelf(this));
    titleLabel_->hidden = false;
    page->imageContainerView()->setFrame(page->bounds());
    page->imageView()->setFrame(origin);
    page->imageView()->setImage(tapped->image());
    page->imageView()->contentMode = pf::ContentMode::ScaleAspectFit;
    page->setIsCurrentIndex(true);

    std::weak_ptr<ImgScrollView> weakPage = page;
    std::weak_ptr<PhotoChartListView> weak = sharedSelf(this);
    const pf::Value current = pictures[size_t(currentIndex_)];
    const auto tappedImage = tapped->image();
    pf::animate(
        kOpenDuration,
        [weak, weakPage] {
            auto s = weak.lock();
            auto p = weakPage.lock();
            if (!s || !p) return;
            p->imageView()->setFrame(p->imageContainerView()->bounds());
            s->markView_->alpha = 1;
        },
        [weakPage, current, tappedImage](bool) {
            auto p = weakPage.lock();
            if (!p) return;
            p->setImageHidden(false);
            p->setImage(pf::Value(returnImageUrlFrom(current)), tappedImage);
        });
}

std::shared_ptr<ImgScrollView> PhotoChartListView::makePage(long index) {
    const double W = pf::Screen::main().bounds().width();
    return ImgScrollView::create(
        {double(index) * (W + 2 * kSlotGap) + kSlotGap, 0, W, myScrollView_->frame().height()});
}

void PhotoChartListView::addOtherPages(const std::shared_ptr<pf::TableView>& list, const pf::Value& pictures,
                                       const pf::Value& rows) {
    for (auto subview : std::vector<std::shared_ptr<pf::View>>(myScrollView_->subviews())) subview->removeFromSuperview();
    std::shared_ptr<pf::View> lastPicture;
    const auto grey = ImageCommon::imageWithColor(kPlaceholderGrey);
    for (long i = 0; i < totalIndex_; ++i) {
        if (i == currentIndex_) continue;
        const long row = Amounts::leadingInteger(rows[size_t(i)].toString());
        if (auto cell = list->cellForRowAtIndexPath({0, row})) {
            if (auto picture = cell->contentView()->viewWithTag(kPictureTag)) lastPicture = picture;
        }
        auto page = makePage(i);
        page->setContentWithFrame(orginRect_);
        page->setImageHidden(false);
        // The thumbnail when the loader holds it in memory, else the grey placeholder.
        auto placeholder = std::make_shared<pf::ImageView>(lastPicture ? lastPicture->frame() : pf::Rect{});
        pf::ImageLoader::shared().setImage(placeholder, returnImageSmallUrlFrom(pictures[size_t(i)]), grey);
        auto defaultImage = placeholder->image();
        pf::ImageLoader::shared().cancel(placeholder);
        page->setImage(pf::Value(returnImageUrlFrom(pictures[size_t(i)])), defaultImage);
        myScrollView_->addSubview(page);
        page->setI_delegate(sharedSelf(this));
        page->setAnimationRect();
    }
}

void PhotoChartListView::scrollViewDidScroll(pf::ScrollView& scrollView) {
    const double width = scrollView.frame().width();
    if (width <= 0) return;
    const long page = long((scrollView.contentOffset().x + width / 2) / width);
    setCounter(page);
    tempPage_ = page;
}

void PhotoChartListView::scrollViewDidEndDecelerating(pf::ScrollView&) {
    if (tempPage_ == currentIndex_) return;
    currentIndex_ = tempPage_;
    for (const auto& subview : myScrollView_->subviews()) {
        auto page = std::dynamic_pointer_cast<ImgScrollView>(subview);
        if (page && page->zoomScale() != 1) page->setZoomScale(1, false);
    }
}

void PhotoChartListView::tapImageViewTappedWithObject(ImgScrollView& page) {
    setStatusBarHiden(fromNavigationBarHidden_);
    titleLabel_->hidden = true;
    std::weak_ptr<PhotoChartListView> weak = sharedSelf(this);
    std::weak_ptr<ImgScrollView> weakPage = std::static_pointer_cast<ImgScrollView>(page.shared_from_this());
    pf::animate(
        kCloseDuration,
        [weak, weakPage] {
            auto s = weak.lock();
            if (s) s->markView_->alpha = 0;
            if (auto p = weakPage.lock()) p->rechangeInitRdct();
        },
        [weak](bool) { if (auto s = weak.lock()) s->removeFromSuperview(); });
}
