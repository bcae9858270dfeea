#include "messages/PCMNotificationCenterViewController.h"

#include "base/Router.h"
#include "core/NotificationDataManager.h"
#include "core/MessageSettingModel.h"
#include "core/NotificationManager.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "messages/MessengerBubble.h"
#include "messages/MessengerDefaults.h"
#include "messages/MessengerFeed.h"
#include "messages/MessengerRouter.h"
#include "messages/MessengerWizard.h"
#include "messages/NotificationDataCell.h"
#include "messages/NotificationDataFrameModel.h"
#include "messages/NotificationDataModel.h"
#include "messages/PCMNWE+Messages.h"
#include "messages/PCMNotificationNewsView.h"
#include "messages/PCMNotificationSetViewController.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/RangeTapLabel.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Pasteboard.h"
#include "widgets/ViewLoading.h"

namespace {

using Feed = PCMNotificationCenterViewController;

const pf::Color kFeedBackground = pf::Color::hex(0xF3F3F3);
const pf::Color kTopBarLine = pf::Color::hex(0xD9D9D9);

// The integer value of a stored decimal text (0 when it is not one).
long storedCount(const std::string& text) {
    try {
        return std::stol(text);
    } catch (...) {
        return 0;
    }
}

}  // namespace

PCMNotificationCenterViewController::PCMNotificationCenterViewController() = default;

PCMNotificationCenterViewController::~PCMNotificationCenterViewController() {
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    for (const auto& timer : {revealTimer_, scrollTimer_, taskTimer_}) {
        if (timer) timer->invalidate();
    }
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
        auto& identity = s->wizard_->identity;
        if (!settings->systemNickName.empty()) identity.systemString = settings->systemNickName;
        if (!settings->oneselfNickName.empty()) identity.oneselfString = settings->oneselfNickName;
        if (!settings->portraitUrl.empty()) identity.portraitUrlString = settings->portraitUrl;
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
    auto mapper = ZqvNetAPIClient::mapping<MessengerFeed::Rows>([metrics](ReplyData& data) {
        return MessengerFeed::map(data.records<NotificationDataModel>(), metrics);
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
    if (revealTimer_) revealTimer_->invalidate();
    messageArrayFrame_ = std::move(mapped.rows);
    tempArray_.clear();
    const long splits = mapped.splitCount;
    ViewLoading::configBlankPage(view(), kEmptyPageKind, !messageArrayFrame_.empty(), false, {});

    const std::string storedText = MessengerDefaults::stored(MessengerDefaults::kArrayCountKey);
    const bool stored = !storedText.empty();
    const long count = storedCount(storedText);
    const long rows = long(messageArrayFrame_.size());
    if (stored && rows > count + splits && !isSetNews_) {
        // Hold back the newest rows after the member's last one.
        while (!messageArrayFrame_.empty() && messageArrayFrame_.back()->dataModel()->type != 2) {
            tempArray_.push_back(messageArrayFrame_.back());
            messageArrayFrame_.pop_back();
        }
    }
    tableView_->reloadData();
    const bool hasRows = !messageArrayFrame_.empty();
    const pf::IndexPath last{0, long(messageArrayFrame_.size()) - 1};
    if (stored && rows > count + (isSetNews_ ? 0 : splits)) {
        if (hasRows) tableView_->scrollToRowAtIndexPath(last, pf::TableViewScrollPosition::Top, true);
        revealTimer_ = pf::Timer::scheduled(kRevealDelay, false, sharedSelf(this), &Feed::delayData);
    } else {
        MessengerDefaults::store(MessengerDefaults::kArrayCountKey, std::to_string(rows));
        if (!isSetNews_ && hasRows) tableView_->scrollToRowAtIndexPath(last, pf::TableViewScrollPosition::Top, false);
    }
    isSetNews_ = false;
}

void Feed::delayData(pf::Timer&) {
    while (!tempArray_.empty()) {
        messageArrayFrame_.push_back(tempArray_.back());
        tempArray_.pop_back();
    }
    tableView_->reloadData();
    MessengerDefaults::store(MessengerDefaults::kArrayCountKey, std::to_string(messageArrayFrame_.size()));
    if (scrollTimer_) scrollTimer_->invalidate();
    scrollTimer_ = pf::Timer::scheduled(kScrollInterval, true, sharedSelf(this), &Feed::updateScroll);
}

void Feed::updateScroll(pf::Timer& timer) {
    const pf::Point offset = tableView_->contentOffset();
    const double next = offset.y + kScrollSpeed * timer.timeInterval();
    if (next > tableView_->contentSize().height - tableView_->frame().height()) {
        timer.invalidate();
        return;
    }
    auto table = tableView_;
    pf::animate(timer.timeInterval(), [table, offset, next] { table->setContentOffset({offset.x, next}); });
}

long Feed::numberOfRowsInSection(pf::TableView&, long) { return long(messageArrayFrame_.size()); }

double Feed::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const size_t row = size_t(indexPath.row);
    return row < messageArrayFrame_.size() ? messageArrayFrame_[row]->cellHeight() : 0;
}

std::shared_ptr<pf::TableViewCell> Feed::cellForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<NotificationDataCell>(tableView.dequeueReusableCell(kReuseIdentifier));
    if (!cell) {
        cell = std::make_shared<NotificationDataCell>(pf::TableViewCellStyle::Subtitle, kReuseIdentifier);
        auto label = pf::RangeTapLabel::create({});
        label->tag = kLabelTag;
        cell->contentBtn()->addSubview(label);
    }
    const size_t row = size_t(indexPath.row);
    if (row >= messageArrayFrame_.size()) return cell;
    const auto& frame = messageArrayFrame_[row];
    cell->setFrameModel(frame);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    NotificationDataModel& record = *frame->dataModel();
    const pf::Rect bubble = frame->contentFrame();
    const int step = DisplayHelpers::fontStepForScreen();

    auto label = std::static_pointer_cast<pf::RangeTapLabel>(cell->contentBtn()->viewWithTag(kLabelTag));
    label->setFrame(record.type == 1 ? pf::Rect{15, 2, bubble.width() - 19, bubble.height() - 4}
                                     : pf::Rect{5, 2, bubble.width() - 23, bubble.height() - 4});
    record.ntfContent = MessengerBubble::withFaces(record.ntfContent);
    label->setAttributedText(MessengerBubble::styledText(record), pf::Font::system(14 + step));
    const bool touchable = MessengerBubble::acceptsTouches(record);
    cell->contentBtn()->userInteractionEnabled = touchable;
    const long action = touchable ? long(row) + kActionBase : 0;
    if (pf::Range range = MessengerBubble::tappableRange(record); range.found()) label->addTappableRange(range);
    std::weak_ptr<Feed> weak = sharedSelf(this);
    label->onTap = [weak, action](pf::Range) {
        if (auto s = weak.lock()) s->dealContentBtn(action);
    };

    if (auto old = cell->contentBtn()->viewWithTag(kCopyTag)) old->removeFromSuperview();
    if (record.pushType == "HYNC" && !record.paramVal.empty()) {
        const double line = pf::TextMetrics::current().lineHeight(pf::Font::system(14 + step));
        auto copy = pf::Button::create();
        copy->tag = kCopyTag;
        copy->accessibilityIdentifier = "copyCoupon";
        copy->setFrame({10, 0, bubble.width() - 10, std::max(0.0, bubble.height() - 2 * line - 10)});
        const std::string code = record.paramVal;
        copy->addAction([weak, code](pf::Control&) { if (auto s = weak.lock()) s->copyClick(code); },
                        pf::ControlEvents::TouchUpInside);
        cell->contentBtn()->addSubview(copy);
    }
    return cell;
}

void Feed::copyClick(const std::string& code) {
    pf::Pasteboard::general().setString(code);
    showAlertViewWithTitle("提示", pf::format("优惠码%s复制成功", code.c_str()), "确定", {}, nullptr);
}

// ---- Routing

void Feed::dealContentBtn(long action) {
    const long row = action - kActionBase;
    if (row < 0 || size_t(row) >= messageArrayFrame_.size()) return;
    const MessengerTarget target = MessengerRouter::targetFor(*messageArrayFrame_[size_t(row)]->dataModel());
    switch (target.kind) {
    case MessengerTarget::Kind::None: return;
    case MessengerTarget::Kind::WizardStep: return wizard_->showStep(target.step);
    case MessengerTarget::Kind::Link:
        if (!target.url.empty()) pf::Application::shared().openURL(target.url);
        return;
    case MessengerTarget::Kind::CompleteTask:
        if (taskTimer_) taskTimer_->invalidate();
        taskTimer_ = pf::Timer::scheduled(kTaskDelay, false, [weak = std::weak_ptr<Feed>(sharedSelf(this))](pf::Timer&) {
            if (auto s = weak.lock()) s->getTaskList();
        });
        return;
    case MessengerTarget::Kind::Screen:
        if (target.pendingTask) NotificationManager::shareManager()->setIsTask(*target.pendingTask);
        if (target.marksNews) isRefresh_ = isSetNews_ = true;
        if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
        Router::push(*this, target.route, target.params, true);
        return;
    }
}

void Feed::delayMethod() {
    auto popup = PCMNotificationNewsView::create(sharedSelf(this));
    popup->showInView();
}
