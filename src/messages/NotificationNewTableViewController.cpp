#include "messages/NotificationNewTableViewController.h"

#include <algorithm>

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/MessagesScreens.h"
#include "base/screens/PersonalScreens.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "messages/BackBarItem.h"
#include "messages/MessageModel.h"
#include "messages/PCMNWE+Messages.h"
#include "messages/SysMessageModel.h"
#include "messages/SystemChatCell.h"
#include "messages/SystemNewsCell.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "widgets/PagedList.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/QRVRefreshFooter.h"
#include "widgets/ViewLoading.h"

namespace {

using Lists = NotificationNewTableViewController;

const pf::Color kListsBackground = pf::Color::rgb255(243, 243, 243);
const pf::Color kClearTint = pf::Color::hex(0x1a1a1a);

}  // namespace

std::shared_ptr<pf::TableView> Lists::tableView() {
    if (tableView_) return tableView_;
    const pf::Rect screen = pf::Screen::main().bounds();
    tableView_ = std::make_shared<pf::TableView>(pf::Rect{0, 0, screen.width(), screen.height() - 64}, pf::TableViewStyle::Plain);
    tableView_->backgroundColor = kListsBackground;
    tableView_->setTableFooterView(std::make_shared<pf::View>(pf::Rect{}));
    auto self = sharedSelf(this);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    return tableView_;
}

void Lists::viewDidLoad() {
    pf::ViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(titleName_);
    view()->addSubview(tableView());
    navigationItem()->setLeftBarButtonItem(BackBarItem::popping(sharedSelf(this)));
    if (!isNotification_) return;
    std::weak_ptr<Lists> weak = sharedSelf(this);

    paged_ = PagedList::attach(tableView_, view(),
                               {.fetch = [weak](long page, ZqvNetAPIClient::Handler done) -> std::shared_ptr<ServiceRequest> {
                                    auto s = weak.lock();
                                    return s ? s->requests_.add(PCMNWE::snsnewsList(page, std::move(done))) : nullptr;
                                },
                                .takePage = [weak](long page, const ServiceReply& reply) {
                                    auto s = weak.lock();
                                    return s && s->takeNotices(page, reply);
                                },
                                .rowCount = [weak] { auto s = weak.lock(); return s ? s->notices_.size() : 0; },
                                .reload = [weak] { if (auto s = weak.lock()) s->tableView_->reloadData(); },
                                .onRefusal = [weak](const ServiceReply& reply) { if (auto s = weak.lock()) s->noticesNotTaken(reply); },
                                .pullToRefresh = false,
                                .showsFooter = [weak] { auto s = weak.lock(); return s && s->notices_.size() >= kFooterRows; },
                                .blankPages = false});
    clearButton_ = pf::Button::create(pf::ButtonType::System);
    clearButton_->setTitle(kClearTitle, pf::ControlState::Normal);
    clearButton_->tintColor = kClearTint;
    clearButton_->sizeToFit();
    clearButton_->addAction([weak](pf::Control&) { if (auto s = weak.lock()) s->askToClear(); },
                            pf::ControlEvents::TouchUpInside);
    navigationItem()->setRightBarButtonItem(pf::BarButtonItem::withCustomView(clearButton_));
}

void Lists::viewWillAppear(bool animated) {
    pf::ViewController::viewWillAppear(animated);
    if (isNotification_) {
        paged_->loadFirstPage();
    } else {
        loadContacts();
    }
}

// ---- Notices

bool Lists::takeNotices(long page, const ServiceReply& reply) {
    auto records = reply.records<SysMessageModel>();
    for (const auto& notice : records) notice->makeSentence();
    if (page == 0) notices_.clear();
    notices_.insert(notices_.end(), records.begin(), records.end());
    if (notices_.empty()) {
        showEmptyNotices();
    } else {
        clearButton_->hidden = false;
        ViewLoading::configBlankPage(view(), kEmptyPageKind, true, false, {});
    }
    return records.size() == kPageSize;
}

void Lists::showEmptyNotices() {
    clearButton_->hidden = true;
    ViewLoading::configBlankPage(view(), kEmptyPageKind, false, false, {});
}

void Lists::noticesNotTaken(const ServiceReply& reply) {
    if (!reply.failed()) return;
    if (auto footer = paged_->footer()) {
        footer->endRefreshingWithMoreData(false);
        footer->setHidden(true);
    }
    clearButton_->hidden = true;
    std::weak_ptr<Lists> weak = sharedSelf(this);
    ViewLoading::configBlankPage(view(), kEmptyPageKind, false, true, [weak] {
        auto s = weak.lock();
        if (!s) return;
        // The page that failed, again.
        if (s->paged_->requestedPage() == 0) return s->paged_->loadFirstPage();
        s->paged_->loadMore();
    });
}

void Lists::commitEditingStyle(pf::TableView&, pf::TableViewCellEditingStyle style, const pf::IndexPath& indexPath) {
    if (style != pf::TableViewCellEditingStyle::Delete || size_t(indexPath.row) >= notices_.size()) return;
    deleteNotice(notices_[size_t(indexPath.row)]->snsNewsId);
}

// A notice without an identifier is never deleted: the service would take that for clearing all.
void Lists::deleteNotice(const std::string& snsNewsId) {
    if (snsNewsId.empty()) return;
    ProgressOverlayPCM::showMessagePCM(kDeleting);
    // The outcome is shown whatever became of the list: the busy overlay must not stay up.
    auto self = sharedSelf(this);
    PCMNWE::deleteSnsNews(snsNewsId, [self, snsNewsId](const ServiceReply& reply) { self->deletionAnswered(reply, snsNewsId); });
}

void Lists::askToClear() {
    std::weak_ptr<Lists> weak = sharedSelf(this);
    auto alert = pf::AlertView::create("提示", kClearQuestion, {}, "取消", {"确定"});
    alert->onClick = [weak](pf::AlertView& a, long index) {
        auto s = weak.lock();
        if (s && a.buttonTitleAtIndex(index) == "确定") s->clearNotices();
    };
    alert->show();
}

void Lists::clearNotices() {
    ProgressOverlayPCM::showMessagePCM(kDeleting);
    auto self = sharedSelf(this);
    PCMNWE::clearSnsNews([self](const ServiceReply& reply) { self->deletionAnswered(reply, ""); });
}

// One notice (snsNewsId) or every one ("") deleted, refused or failed.
void Lists::deletionAnswered(const ServiceReply& reply, const std::string& snsNewsId) {
    if (!reply.accepted()) {
        ProgressOverlayPCM::hideHUDPCMWithText(reply.failed() ? kDeleteFailed : kDeleteRefused, false);
        return;
    }
    if (snsNewsId.empty()) {
        notices_.clear();
        tableView_->reloadData();
    } else {
        auto it = std::find_if(notices_.begin(), notices_.end(), [&](const auto& n) { return n->snsNewsId == snsNewsId; });
        if (it != notices_.end()) {
            const long row = long(it - notices_.begin());
            notices_.erase(it);
            tableView_->deleteRows({{0, row}}, pf::TableViewRowAnimation::Fade);
        }
    }
    if (notices_.empty()) showEmptyNotices();
    ProgressOverlayPCM::hideHUDPCMWithText(kDeleted, true);
}

// ---- Contacts

// The contacts as the list shows them: newest last message first, a picture as "[图片]".
std::vector<std::shared_ptr<MessageModel>> Lists::listedContacts(Contacts contacts) {
    std::stable_sort(contacts.begin(), contacts.end(),
                     [](const auto& a, const auto& b) { return a->lastMsgTime > b->lastMsgTime; });
    for (const auto& contact : contacts) {
        if (!contact->lastImgUrl.empty()) contact->lastMessage = MessageModel::kPictureMessage;
    }
    return contacts;
}

void Lists::loadContacts() {
    ViewLoading::beginLoading(view());
    std::weak_ptr<Lists> weak = sharedSelf(this);
    // The contacts are read and sorted off the main thread.
    auto mapper = ZqvNetAPIClient::mapping<Contacts>(
        [](ReplyData& data) { return listedContacts(data.records<MessageModel>()); });
    requests_.add(PCMNWE::getContactList(std::move(mapper), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        ViewLoading::endLoading(s->view());
        if (reply.failed()) {
            ViewLoading::configBlankPage(s->view(), kEmptyPageKind, false, true, [weak] {
                if (auto again = weak.lock()) again->loadContacts();
            });
            return;
        }
        if (!reply.accepted()) return;
        const auto* mapped = reply.mappedAs<Contacts>();
        s->contacts_ = mapped ? *mapped : listedContacts(reply.records<MessageModel>());
        s->tableView_->reloadData();
        ViewLoading::configBlankPage(s->view(), kEmptyPageKind, !s->contacts_.empty(), false, {});
    }));
}

void Lists::openContactPage(long row) {
    if (row < 0 || size_t(row) >= contacts_.size()) return;
    const std::string& contactId = contacts_[size_t(row)]->contactId;
    Router::push(*this, Routes::kMemberHomePage,
                 {.isSelfHomePage = contactId == GlobalUtils::getMemberId(), .memberId = contactId, .isFromPCM = true},
                 true);
}

// ---- Rows

long Lists::numberOfRowsInSection(pf::TableView&, long) {
    return long(isNotification_ ? notices_.size() : contacts_.size());
}

double Lists::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (!isNotification_) return SystemChatCell::rowHeight();
    const size_t row = size_t(indexPath.row);
    return row < notices_.size() ? SystemNewsCell::heightFor(*notices_[row]) : 0;
}

std::shared_ptr<pf::TableViewCell> Lists::cellForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    const size_t row = size_t(indexPath.row);
    if (isNotification_) {
        auto cell = std::dynamic_pointer_cast<SystemNewsCell>(tableView.dequeueReusableCell(SystemNewsCell::kReuseIdentifier));
        if (!cell) cell = std::make_shared<SystemNewsCell>();
        cell->setNotice(*notices_.at(row));
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<SystemChatCell>(tableView.dequeueReusableCell(SystemChatCell::kReuseIdentifier));
    if (!cell) {
        cell = SystemChatCell::create();
        std::weak_ptr<Lists> weak = sharedSelf(this);
        cell->headerButton()->addAction([weak](pf::Control& button) { if (auto s = weak.lock()) s->openContactPage(button.tag); },
                                        pf::ControlEvents::TouchUpInside);
    }
    cell->headerButton()->tag = long(row);
    cell->setContact(*contacts_.at(row));
    return cell;
}

bool Lists::canEditRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    return isNotification_ && size_t(indexPath.row) < notices_.size() && !notices_[size_t(indexPath.row)]->snsNewsId.empty();
}

void Lists::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    const size_t row = size_t(indexPath.row);
    if (!isNotification_) {
        if (row < contacts_.size()) {
            const auto& contact = *contacts_[row];
            Router::push(*this, Routes::kPrivateChat, {.otherPersonId = contact.contactId, .otherName = contact.name});
        }
        tableView.deselectRow(indexPath, true);
        return;
    }
    if (row >= notices_.size()) return;
    const SysMessageModel& notice = *notices_[row];
    if (!notice.snsNewsId.empty()) requests_.add(PCMNWE::updateNewsStatus(notice.snsNewsId, [](const ServiceReply&) {}));
    const NoticeTarget target = notice.target();
    if (target.action) {
        target.action(sharedSelf(this));
    } else if (target.make) {
        Router::pushMade(*this, target.make, true);
    }
    tableView.deselectRow(indexPath, true);
}
