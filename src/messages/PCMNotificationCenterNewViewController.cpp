#include "messages/PCMNotificationCenterNewViewController.h"

#include "core/MessageSettingModel.h"
#include "core/NotificationDataManager.h"
#include "core/SharedSelf.h"
#include "messages/MessengerDefaults.h"
#include "messages/MessengerRouter.h"
#include "messages/MessengerWizard.h"
#include "messages/NotificationCollectionViewCell.h"
#include "messages/NotificationDataModel.h"
#include "messages/PCMNWE+Messages.h"
#include "messages/PCMNotificationSetViewController.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/CommunityScreens.h"
#include "base/screens/MessagesScreens.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Keyboard.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ViewLoading.h"

namespace {

using Centre = PCMNotificationCenterNewViewController;

// A 30 × 30 bar button showing `image`.
std::shared_ptr<pf::Button> barButton(const char* image, const char* label, std::function<void()> action) {
    auto button = pf::Button::create();
    button->setFrame({0, 0, 30, 30});
    button->setImage(pf::Image::named(image), pf::ControlState::Normal);
    button->setImage(pf::Image::named(image), pf::ControlState::Highlighted);
    button->accessibilityLabel = label;
    button->addAction([action = std::move(action)](pf::Control&) { action(); }, pf::ControlEvents::TouchUpInside);
    return button;
}

// Opens the screen of menu row `index` (NotificationTableViewController::kMenu) over `centre`.
void openMenuRow(pf::ViewController& centre, long index) {
    switch (index) {
    case 0: Router::push(centre, Routes::kMemberQuestions, {.isMyCommunity = true}); return;
    case 1: Router::push(centre, Routes::kMemberPartners, {.isMyPartner = true}); return;
    case 2:
        // The member's posts page has its own bar over the cover; the stack's bar shows again.
        if (auto nav = centre.navigationController()) nav->setNavigationBarHidden(false, false);
        Router::push(centre, Routes::kMyTrends);
        return;
    case 3: Router::push(centre, Routes::kNoticesAndContacts, {.isNotification = false, .titleName = "我的聊天"}); return;
    case 4: Router::push(centre, Routes::kNoticesAndContacts, {.isNotification = true, .titleName = "我的通知"}); return;
    default: return;
    }
}

}  // namespace

Centre::PCMNotificationCenterNewViewController() = default;

Centre::~PCMNotificationCenterNewViewController() {
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (taskTimer_) taskTimer_->invalidate();
}

// ---- Screen

void Centre::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    pf::Analytics::shared().event(kAnalyticsEvent);
    auto self = sharedSelf(this);
    std::weak_ptr<Centre> weak = self;
    navigationItem()->setLeftBarButtonItem(pf::BarButtonItem::withCustomView(barButton(kBackImage, "返回", [weak] {
        if (auto s = weak.lock()) s->backHome();
    })));
    navigationItem()->setRightBarButtonItem(pf::BarButtonItem::withCustomView(barButton(kSettingsImage, "消息设置", [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->isRefresh_ = true;
        if (auto nav = s->navigationController()) nav->pushViewController(std::make_shared<PCMNotificationSetViewController>(), true);
    })));

    const double W = pf::Screen::main().bounds().width();
    const double barHeight = W / 320 * 45;
    segmentView_ = ZQSegmentedView::create({0, 0, W, barHeight}, long(kSegments.size()), kSegments, 0);
    segmentView_->setDelegate(self);
    view()->addSubview(segmentView_);

    layout_ = std::make_shared<pf::CollectionViewFlowLayout>();
    layout_->scrollDirection = pf::CollectionViewScrollDirection::Horizontal;
    layout_->minimumLineSpacing = 0;
    layout_->minimumInteritemSpacing = 0;
    collectionView_ = std::make_shared<pf::CollectionView>(
        pf::Rect{0, barHeight, W, view()->bounds().height() - barHeight}, layout_);
    collectionView_->bounces = false;
    collectionView_->pagingEnabled = true;
    collectionView_->showsHorizontalScrollIndicator = false;
    collectionView_->registerClass(NotificationCollectionViewCell::kReuseIdentifier,
                                   [] { return NotificationCollectionViewCell::create(); });
    collectionView_->setDataSource(self);
    collectionView_->setDelegate(self);
    view()->addSubview(collectionView_);

    wizard_ = MessengerWizard::create(self, [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->getMessage();
        s->isRefresh_ = false;
        s->getTask();
    });
}

void Centre::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const pf::Rect bar = segmentView_->frame();
    collectionView_->setFrame({0, bar.maxY(), view()->bounds().width(), view()->bounds().height() - bar.maxY()});
    layout_->itemSize = collectionView_->bounds().size;
}

void Centre::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
    setTitle(MessengerDefaults::storedOr(MessengerDefaults::kTitleKey, kDefaultTitle));
    auto& center = pf::NotificationCenter::defaultCenter();
    auto self = sharedSelf(this);
    center.addObserver(self, pf::Keyboard::kWillShowNotification, &Centre::keyboardWillShow);
    center.addObserver(self, pf::Keyboard::kWillHideNotification, &Centre::keyboardWillHide);
    getMessage();
    getTask();
    NotificationDataManager::sharedDataManager()->numberValue.set(std::string("0"));
}

void Centre::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    auto& center = pf::NotificationCenter::defaultCenter();
    center.removeObserver(this, pf::Keyboard::kWillShowNotification);
    center.removeObserver(this, pf::Keyboard::kWillHideNotification);
}

void Centre::backHome() {
    if (auto nav = navigationController()) nav->popViewController(false);
}

void Centre::keyboardWillShow(const pf::Notification&) { wizard_->keyboardWillShow(); }
void Centre::keyboardWillHide(const pf::Notification&) { wizard_->keyboardWillHide(); }

// ---- Requests

void Centre::getMessage() {
    std::weak_ptr<Centre> weak = sharedSelf(this);
    requests().add(PCMNWE::settingMessage([weak](const ServiceReply& reply) {
        auto s = weak.lock();
        auto settings = reply.accepted() ? reply.record<MessageSettingModel>() : nullptr;
        if (!s || !settings) return;
        settings->storeInDefaults();
        s->wizard_->identity.take(*settings);
    }));
}

void Centre::getTask() {
    if (isRefresh_) beginLoading();
    std::weak_ptr<Centre> weak = sharedSelf(this);
    requests().add(PCMNWE::toTask([weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (reply.accepted()) return s->getData();
        s->endLoading();
        if (reply.refused() && !reply.code.empty()) s->customAlert(reply.message);
    }));
}

void Centre::getData() {
    // One list request at a time: a newer one replaces the one in flight.
    if (listRequest_) listRequest_->cancel();
    std::weak_ptr<Centre> weak = sharedSelf(this);
    listRequest_ = requests().add(PCMNWE::pushedList({}, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        s->endLoading();
        if (reply.failed()) {
            ViewLoading::configBlankPage(s->view(), kErrorPageKind, false, true, [weak] {
                if (auto again = weak.lock()) again->getData();
            });
            return;
        }
        if (reply.accepted()) {
            s->pushed_ = reply.records<NotificationDataModel>();
            // A good list takes away the error page of an earlier failure.
            ViewLoading::configBlankPage(s->view(), kErrorPageKind, true, false, {});
        }
        s->collectionView_->reloadData();
    }));
}

void Centre::getTaskList() {
    std::weak_ptr<Centre> weak = sharedSelf(this);
    requests().add(PCMNWE::completeTask(MessengerRouter::kCompletedTask, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || !reply.accepted()) return;
        s->isRefresh_ = false;
        s->getTask();
    }));
}

// The loading view lies over the pages for the first request only: its carrier is made once and
// kept after it is taken off.
void Centre::beginLoading() {
    if (rotateView_) return;
    rotateView_ = std::make_shared<pf::View>(collectionView_->frame());
    rotateView_->backgroundColor = pf::Color::clear();
    view()->addSubview(rotateView_);
    ViewLoading::beginLoading(rotateView_);
}

void Centre::endLoading() {
    if (!rotateView_) return;
    ViewLoading::endLoading(rotateView_);
    rotateView_->removeFromSuperview();
}

// ---- Pages

std::shared_ptr<pf::CollectionViewCell> Centre::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                       const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<NotificationCollectionViewCell>(
        collectionView.dequeueReusableCell(NotificationCollectionViewCell::kReuseIdentifier, indexPath));
    std::weak_ptr<Centre> weak = sharedSelf(this);
    cell->selectRowPushWithSectionAndRow = [weak](const NotificationNewDataModel& model) {
        if (auto s = weak.lock()) s->skipToAnotherVCFromModel(model);
    };
    cell->setState(std::to_string(indexPath.item()));
    cell->setDataList(indexPath.item() == 1 ? std::nullopt : pushed_);
    return cell;
}

void Centre::segmentView(ZQSegmentedView&, long index) {
    collectionView_->setContentOffset({double(index) * pf::Screen::main().bounds().width(), 0});
    if (index == 0) getTask();
}

void Centre::scrollViewDidScroll(pf::ScrollView& scrollView) {
    const double W = pf::Screen::main().bounds().width();
    const double x = scrollView.contentOffset().x;
    const long index = x < W ? 0 : x < 2 * W ? 1 : x < 3 * W ? 2 : -1;
    if (index >= 0) segmentView_->tipLabelChange(index);
}

// ---- Routing

void Centre::skipToAnotherVCFromModel(const NotificationNewDataModel& model) {
    if (model.state == "1") return openMenuRow(*this, model.index);
    NotificationDataModel record;
    record.pushType = model.pushType;
    record.ntfContent = model.ntfContent;
    record.paramVal = model.paramVal;
    record.redirectUrl = model.redirectUrl;
    record.redirectTitle = model.redirectTitle;
    std::weak_ptr<Centre> weak = sharedSelf(this);
    MessengerRouter::follow(MessengerRouter::targetFor(record), *this,
                            {.showWizardStep = [weak](int step) { if (auto s = weak.lock()) s->wizard_->showStep(step); },
                             .completeTask =
                                 [weak] {
                                     auto s = weak.lock();
                                     if (!s) return;
                                     if (s->taskTimer_) s->taskTimer_->invalidate();
                                     s->taskTimer_ = pf::Timer::scheduled(kTaskDelay, false, [weak](pf::Timer&) {
                                         if (auto again = weak.lock()) again->getTaskList();
                                     });
                                 },
                             .leaveForNews = [weak] { if (auto s = weak.lock()) s->isRefresh_ = true; }});
}
