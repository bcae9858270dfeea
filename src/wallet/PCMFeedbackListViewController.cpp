#include "wallet/PCMFeedbackListViewController.h"

#include "core/AppSettings.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Device.h"
#include "core/SharedSelf.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/WebView.h"
#include "wallet/PCMFeedbackPageCells.h"

namespace {

const std::vector<std::string> kTabs = {"在线反馈", "我的反馈", "全部反馈"};

}  // namespace

void PCMFeedbackListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    edgesForExtendedLayout = pf::RectEdge::None;
    auto self = sharedSelf(this);
    const double W = DisplayHelpers::screenWidth();
    const double stripHeight = DisplayHelpers::widthScale(50);
    segmentView_ = ZQSegmentedView::create({0, 0, W, stripHeight}, long(kTabs.size()), kTabs, 0);
    segmentView_->setDelegate(std::weak_ptr<ZQSegmentedViewDelegate>(self));
    view()->addSubview(segmentView_);

    auto contact = std::make_shared<pf::Button>();
    contact->setTitle(kContactTitle, pf::ControlState::Normal);
    contact->setTitleColor(pf::Color::rgb255(235, 55, 96), pf::ControlState::Normal);
    contact->titleLabel()->setFont(pf::Font::system(14 + DisplayHelpers::screenFontStep()));
    contact->sizeToFit();
    contact->addTarget(self, &PCMFeedbackListViewController::contactUs, pf::ControlEvents::TouchUpInside);
    navigationItem()->setRightBarButtonItem(pf::BarButtonItem::withCustomView(contact));

    layout_ = std::make_shared<pf::CollectionViewFlowLayout>();
    layout_->scrollDirection = pf::CollectionViewScrollDirection::Horizontal;
    layout_->minimumLineSpacing = 0;
    layout_->minimumInteritemSpacing = 0;
    collectionView_ = std::make_shared<pf::CollectionView>(
        pf::Rect{0, stripHeight, W, view()->bounds().height() - stripHeight}, layout_);
    collectionView_->pagingEnabled = true;
    collectionView_->showsHorizontalScrollIndicator = false;
    collectionView_->bounces = false;
    collectionView_->backgroundColor = pf::Color::white(247.0 / 255);
    collectionView_->registerClass(PCMOnlineFeedbackCell::kIdentifier, [] { return std::make_shared<PCMOnlineFeedbackCell>(); });
    collectionView_->registerClass(PCMMineFeedbackCell::kIdentifier, [] { return std::make_shared<PCMMineFeedbackCell>(); });
    collectionView_->registerClass(PCMAllFeedbackCell::kIdentifier, [] { return std::make_shared<PCMAllFeedbackCell>(); });
    collectionView_->setDataSource(self);
    collectionView_->setDelegate(self);
    view()->addSubview(collectionView_);
}

void PCMFeedbackListViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const pf::Rect strip = segmentView_->frame();
    collectionView_->setFrame({0, strip.maxY(), view()->bounds().width(), view()->bounds().height() - strip.maxY()});
    layout_->itemSize = collectionView_->bounds().size;
}

std::shared_ptr<pf::CollectionViewCell> PCMFeedbackListViewController::cellForItemAtIndexPath(
    pf::CollectionView& collectionView, const pf::IndexPath& indexPath) {
    if (indexPath.item() == 0) {
        auto cell = std::static_pointer_cast<PCMOnlineFeedbackCell>(
            collectionView.dequeueReusableCell(PCMOnlineFeedbackCell::kIdentifier, indexPath));
        cell->onlineVC()->delegate = std::weak_ptr<PCMImageOnlineFeedbackControllerDelegate>(sharedSelf(this));
        adopt(cell->page());
        return cell;
    }
    if (indexPath.item() == 1) {
        auto cell = std::static_pointer_cast<PCMMineFeedbackCell>(
            collectionView.dequeueReusableCell(PCMMineFeedbackCell::kIdentifier, indexPath));
        cell->setDataList(mineFeedbackArray_);
        adopt(cell->page());
        return cell;
    }
    auto cell = std::static_pointer_cast<PCMAllFeedbackCell>(
        collectionView.dequeueReusableCell(PCMAllFeedbackCell::kIdentifier, indexPath));
    cell->setDataList(allFeedbackArray_);
    adopt(cell->page());
    return cell;
}

void PCMFeedbackListViewController::adopt(const std::shared_ptr<BaseViewController>& page) {
    if (page->parentViewController().get() == this) return;
    addChildViewController(page);
    page->didMoveToParentViewController(this);
}

void PCMFeedbackListViewController::scrollViewDidScroll(pf::ScrollView& scrollView) {
    view()->endEditing(true);
    const double x = scrollView.contentOffset().x;
    const double W = DisplayHelpers::screenWidth();
    for (long index = 0; index < long(kTabs.size()); ++index) {
        if (x < W * double(index + 1)) {
            segmentView_->tipLabelChange(index);
            return;
        }
    }
}

void PCMFeedbackListViewController::segmentView(ZQSegmentedView&, long index) {
    view()->endEditing(true);
    if (index < 0 || index >= long(kTabs.size())) return;
    collectionView_->setContentOffset({double(index) * DisplayHelpers::screenWidth(), 0});
}

void PCMFeedbackListViewController::imageOnlineFeedbackController(PCMImageOnlineFeedbackController&, long offset,
                                                                  bool hidden) {
    std::weak_ptr<PCMFeedbackListViewController> weak = sharedSelf(this);
    pf::animate(kMoveDuration, [weak, offset, hidden] {
        auto s = weak.lock();
        if (!s) return;
        if (auto nav = s->navigationController()) nav->setNavigationBarHidden(hidden, false);
        s->view()->setTransform(offset < 0 ? pf::AffineTransform::translation(0, double(offset))
                                           : pf::AffineTransform::identity());
    });
}

void PCMFeedbackListViewController::contactUs() { callTel(AppSettings::shared().serviceTelephone()); }

void PCMFeedbackListViewController::callTel(const std::string& number) {
    if (!GlobalUtils::isPhone()) {
        pf::AlertView::create("", kNoPhoneText, {}, "确定")->show();
        return;
    }
    // An unseen web view hands the number to the dialler, which asks the member to call.
    if (!dialView_) {
        dialView_ = std::make_shared<pf::WebView>(pf::Rect());
        view()->addSubview(dialView_);
    }
    dialView_->loadRequest("tel://" + number);
}
