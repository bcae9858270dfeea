#include "messages/PCMNotificationCenterViewController.h"

#include "base/Router.h"
#include "core/NotificationDataManager.h"
#include "core/MessageSettingModel.h"
#include "core/SharedSelf.h"
#include "messages/MessengerBubbleRow.h"
#include "messages/MessengerDefaults.h"
#include "messages/MessengerFeed.h"
#include "messages/MessengerReveal.h"
#include "messages/MessengerRouter.h"
#include "messages/MessengerWizard.h"
#include "messages/NotificationDataCell.h"
#include "messages/NotificationDataFrameModel.h"
#include "messages/NotificationDataModel.h"
#include "messages/PCMNWE+Messages.h"
#include "messages/PCMNotificationNewsView.h"
#include "messages/PCMNotificationSetViewController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "widgets/ViewLoading.h"

namespace {

using Feed = PCMNotificationCenterViewController;

const pf::Color kFeedBackground = pf::Color::hex(0xF3F3F3);
const pf::Color kTopBarLine = pf::Color::hex(0xD9D9D9);

}  // namespace

PCMNotificationCenterViewController::PCMNotificationCenterViewController() = default;

PCMNotificationCenterViewController::~PCMNotificationCenterViewController() {
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    if (taskTimer_) taskTimer_->invalidate();
}

// ---- Screen

void Feed::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    const pf::Rect screen = pf::Screen::main().bounds();
    buildTopBar();
    tableView_ = std::make_shared<pf::TableView>(
        pf::Rect{0, kTopBarHeight, screen.width(), screen.height() - kTopBarHeight}, pf::TableViewStyle::Plain);
    tableView_->backgroundColor = kFeedBackground;
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->setTableHeaderView(std::make_shared<pf::View>(pf::Rect{}));
    tableView_->setTableFooterView(std::make_shared<pf::View>(pf::Rect{0, 0, screen.width(), kFooterHeight}));
    auto self = sharedSelf(this);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);
    reveal_ = std::make_shared<MessengerReveal>(tableView_);
    std::weak_ptr<Feed> weak = self;
    wizard_ = MessengerWizard::create(self, [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->getMessage();
        s->isRefresh_ = false;
        s->getTask();
    });
}

void Feed::buildTopBar() {
    const double W = pf::Screen::main().bounds().width();
    auto self = sharedSelf(this);
    std::weak_ptr<Feed> weak = self;

    auto back = pf::Button::create();
    back->setFrame({15, 27, 30, 30});
    back->setImage(pf::Image::named(kBackImage), pf::ControlState::Normal);
    back->setImage(pf::Image::named(kBackImage), pf::ControlState::Highlighted);
    back->accessibilityLabel = "返回";
    back->addAction(
        [weak](pf::Control&) {
            auto s = weak.lock();
            auto nav = s ? s->navigationController() : nullptr;
            if (!nav) return;
            nav->setNavigationBarHidden(false, false);
            nav->popViewController(false);
        },
        pf::ControlEvents::TouchUpInside);
    view()->addSubview(back);

    auto settings = pf::Button::create();
    settings->setFrame({W - 50, 27, 30, 30});
    settings->setImage(pf::Image::named(kSettingsImage), pf::ControlState::Normal);
    settings->accessibilityLabel = "消息设置";
    settings->addAction([weak](pf::Control&) { if (auto s = weak.lock()) s->openSettings(); },
                        pf::ControlEvents::TouchUpInside);
    view()->addSubview(settings);

    titleLabel_ = std::make_shared<pf::Label>(pf::Rect{60, 27, W - 120, 30});
    titleLabel_->setFont(pf::Font::boldSystem(18));
    titleLabel_->setTextAlignment(pf::TextAlignment::Center);
    titleLabel_->setText(MessengerDefaults::storedOr(MessengerDefaults::kTitleKey, MessengerDefaults::kDefaultTitle));
    view()->addSubview(titleLabel_);

    auto line = std::make_shared<pf::View>(pf::Rect{0, 63.5, W, 0.5});
    line->backgroundColor = kTopBarLine;
    view()->addSubview(line);
}

void Feed::openSettings() {
    isRefresh_ = true;
    isSetNews_ = true;
    auto nav = navigationController();
    if (!nav) return;
    nav->setNavigationBarHidden(false, false);
    nav->pushViewController(std::make_shared<PCMNotificationSetViewController>(), true);
}

void Feed::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);
    auto& center = pf::NotificationCenter::defaultCenter();
    auto self = sharedSelf(this);
    center.addObserver(self, pf::Keyboard::kWillShowNotification, &Feed::keyboardWillShow);
    center.addObserver(self, pf::Keyboard::kWillHideNotification, &Feed::keyboardWillHide);
    getMessage();
    getTask();
    NotificationDataManager::sharedDataManager()->numberValue.set(std::string("0"));
    tableView_->reloadData();
}

void Feed::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
    auto& center = pf::NotificationCenter::defaultCenter();
    center.removeObserver(this, pf::Keyboard::kWillShowNotification);
    center.removeObserver(this, pf::Keyboard::kWillHideNotification);
}

void Feed::touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) {
    view()->endEditing(true);
    BaseViewController::touchesBegan(touches);
}

void Feed::keyboardWillShow(const pf::Notification&) { wizard_->keyboardWillShow(); }
void Feed::keyboardWillHide(const pf::Notification&) { wizard_->keyboardWillHide(); }

// ---- Requests

void Feed::getMessage() {
    std::weak_ptr<Feed> weak = sharedSelf(this);
    requests().add(PCMNWE::settingMessage([weak](const ServiceReply& reply) {
        auto s = weak.lock();
        auto settings = reply.accepted() ? reply.record<MessageSettingModel>() : nullptr;
        if (!s || !settings) return;
        settings->storeInDefaults();
        s->wizard_->identity.take(*settings);
        s->tableView_->reloadData();
    }));
}

void Feed::getTask() {
    if (isRefresh_) beginLoading();
    std::weak_ptr<Feed> weak = sharedSelf(this);
    requests().add(PCMNWE::toTask([weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        if (reply.accepted()) return s->getData();
        s->endLoading();
        if (reply.refused() && !reply.code.empty()) s->customAlert(reply.message);
    }));
}

void Feed::getData() {
    // One list request at a time: a newer one replaces the one in flight.
    if (listRequest_) listRequest_->cancel();
    std::weak_ptr<Feed> weak = sharedSelf(this);
    // The rows are made and laid out off the main thread, with the screen's metrics of now.
    const auto metrics = NotificationRowMetrics::ofScreen();
    auto mapper = ZqvNetAPIClient::mapping<MessengerFeed::Rows>([metrics](const ServiceReply& accepted) {
        return MessengerFeed::map(accepted.records<NotificationDataModel>(), metrics);
    });
    listRequest_ = requests().add(PCMNWE::pushedList(std::move(mapper), [weak, metrics](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        s->endLoading();
        if (reply.accepted()) {
            const auto* rows = reply.mappedAs<MessengerFeed::Rows>();
            return s->showList(rows ? *rows : MessengerFeed::map(reply.records<NotificationDataModel>(), metrics));
        }
        if (reply.failed()) {
            ViewLoading::configBlankPage(s->view(), kEmptyPageKind, false, true, [weak] {
                if (auto again = weak.lock()) again->getData();
            });
        }
    }));
}

void Feed::getTaskList() {
    std::weak_ptr<Feed> weak = sharedSelf(this);
    requests().add(PCMNWE::completeTask(MessengerRouter::kCompletedTask, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || reply.code != "1000") return;
        s->isRefresh_ = false;
        s->getTask();
    }));
}

// The loading view shows over the list for the first request only: its carrier is made once and
// kept after it is taken off.
void Feed::beginLoading() {
    if (rotateView_) return;
    const pf::Rect screen = pf::Screen::main().bounds();
    rotateView_ = std::make_shared<pf::View>(pf::Rect{0, kTopBarHeight, screen.width(), screen.height() - kTopBarHeight});
    rotateView_->backgroundColor = pf::Color::clear();
    view()->addSubview(rotateView_);
    ViewLoading::beginLoading(rotateView_);
}

void Feed::endLoading() {
    if (!rotateView_) return;
    ViewLoading::endLoading(rotateView_);
    rotateView_->removeFromSuperview();
}

// ---- The list

void Feed::showList(MessengerFeed::Rows mapped) {
    ViewLoading::configBlankPage(view(), kEmptyPageKind, !mapped.rows.empty(), false, {});
    reveal_->show(std::move(mapped.rows), mapped.splitCount, 0, isSetNews_);
    isSetNews_ = false;
}

long Feed::numberOfRowsInSection(pf::TableView&, long) { return long(reveal_->rows().size()); }

double Feed::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const size_t row = size_t(indexPath.row);
    return row < reveal_->rows().size() ? reveal_->rows()[row]->cellHeight() : 0;
}

std::shared_ptr<pf::TableViewCell> Feed::cellForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    const size_t row = size_t(indexPath.row);
    std::weak_ptr<Feed> weak = sharedSelf(this);
    return MessengerBubbleRow::cell(tableView, row < reveal_->rows().size() ? reveal_->rows()[row] : nullptr,
                                    indexPath.row, MessengerBubbleRow::kFeedInsets, [weak](long action) {
                                        if (auto s = weak.lock()) s->dealContentBtn(action);
                                    });
}

// ---- Routing

void Feed::dealContentBtn(long action) {
    const long row = action - MessengerBubbleRow::kActionBase;
    if (row < 0 || size_t(row) >= reveal_->rows().size()) return;
    std::weak_ptr<Feed> weak = sharedSelf(this);
    MessengerRouter::follow(MessengerRouter::targetFor(*reveal_->rows()[size_t(row)]->dataModel()), *this,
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
                             .leaveForNews = [weak] { if (auto s = weak.lock()) s->isRefresh_ = s->isSetNews_ = true; }});
}

void Feed::delayMethod() {
    auto popup = PCMNotificationNewsView::create(sharedSelf(this));
    popup->showInView();
}
