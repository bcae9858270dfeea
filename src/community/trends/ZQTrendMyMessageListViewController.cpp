#include "community/trends/ZQTrendMyMessageListViewController.h"

#include <algorithm>

#include "community/MemberHomePage.h"
#include "community/trends/ZQTrendsDetailViewController.h"
#include "community/trends/PCMNWE+Trends.h"
#include "community/trends/ZQTrendMessageCell.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/PagedList.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr long kMessagesBlankPage = 30;

}  // namespace

void ZQTrendMyMessageListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    pf::Analytics::shared().event("comment_messages");
    setTitle("炫炫消息列表");
    auto self = sharedSelf(this);
    std::weak_ptr<ZQTrendMyMessageListViewController> weak = self;

    auto clear = std::make_shared<pf::Button>(pf::Rect(0, 0, 45, 44));
    clear->setTitle("清空", pf::ControlState::Normal);
    clear->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
    clear->titleLabel()->setFont(pf::Font::system(14 + DisplayHelpers::fontStepForScreen()));
    clear->imageEdgeInsets = {0, -10, 0, 10};
    clear->addTarget(self, &ZQTrendMyMessageListViewController::clearAllMessage, pf::ControlEvents::TouchUpInside);
    navigationItem()->setRightBarButtonItem(pf::BarButtonItem::withCustomView(clear));

    const pf::Size screen = pf::Screen::main().bounds().size;
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64));
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->accessibilityIdentifier = kListId;
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);
    paged_ = PagedList::attach(
        tableView_, view(),
        {.fetch = [](long page, ZqvNetAPIClient::Handler done) { return PCMNWE::trendMessages(page, std::move(done)); },
         .takePage = [weak](long page, const ServiceReply& reply) {
             auto s = weak.lock();
             return s && s->takePage(page, reply);
         },
         .rowCount = [weak] { return weak.lock() ? weak.lock()->messageList_.size() : size_t(0); },
         .reload = [weak] {
             if (auto s = weak.lock()) s->tableView_->reloadData();
         },
         .blankPageKind = kMessagesBlankPage,
         .pullToRefresh = false,
         .showsFooter = [weak] { return weak.lock() && weak.lock()->messageList_.size() >= kFullPage; }});
    paged_->loadFirstPage();
}

bool ZQTrendMyMessageListViewController::takePage(long page, const ServiceReply& reply) {
    if (page == 0) messageList_.clear();
    for (const auto& item : reply.data.arr()) {
        auto message = ZQTrendMessageModel::make(item);
        if (!message) continue;
        message->cellHeight = message->returnCellHeight();
        messageList_.push_back(message);
    }
    return reply.data.size() == kFullPage;
}

long ZQTrendMyMessageListViewController::numberOfRowsInSection(pf::TableView&, long) { return long(messageList_.size()); }

std::shared_ptr<pf::TableViewCell> ZQTrendMyMessageListViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                           const pf::IndexPath& indexPath) {
    auto cell = ZQTrendMessageCell::zQTrendMessageCellWithTableView(tableView);
    cell->setTrendMessageModel(messageList_[size_t(indexPath.row)]);
    std::weak_ptr<ZQTrendMyMessageListViewController> weak = sharedSelf(this);
    cell->enterToPersonalCenter = [weak](const std::shared_ptr<ZQTrendMessageModel>& message) {
        if (auto s = weak.lock()) s->openHomePage(*message);
    };
    return cell;
}

double ZQTrendMyMessageListViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    return messageList_[size_t(indexPath.row)]->cellHeight;
}

void ZQTrendMyMessageListViewController::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, true);
    auto detail = std::make_shared<ZQTrendsDetailViewController>();
    detail->setHiddenBottomYes(true);
    detail->setCtId(messageList_[size_t(indexPath.row)]->returnId);
    if (auto nav = navigationController()) {
        nav->setNavigationBarHidden(false, false);
        nav->pushViewController(detail, true);
    }
}

void ZQTrendMyMessageListViewController::openHomePage(const ZQTrendMessageModel& message) {
    if (auto page = memberHomePage(message.memberId)) {
        if (auto nav = navigationController()) {
            nav->setNavigationBarHidden(false, false);
            nav->pushViewController(page, true);
        }
    }
}

bool ZQTrendMyMessageListViewController::canEditRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    // Without its id the deletion would ask for every message to go.
    return size_t(indexPath.row) < messageList_.size() && !messageList_[size_t(indexPath.row)]->snsNewsId.empty();
}

void ZQTrendMyMessageListViewController::commitEditingStyle(pf::TableView&, pf::TableViewCellEditingStyle,
                                                            const pf::IndexPath& indexPath) {
    if (size_t(indexPath.row) >= messageList_.size()) return;
    const std::string id = messageList_[size_t(indexPath.row)]->snsNewsId;
    if (id.empty()) return;
    std::weak_ptr<ZQTrendMyMessageListViewController> weak = sharedSelf(this);
    showAlertViewWithTitle("", "您确认要删除这条消息吗", {"取消"}, "确定", [weak, id](long index) {
        if (auto s = weak.lock(); s && index == 0) s->clearTrendMessageListData(id);
    });
}

void ZQTrendMyMessageListViewController::clearAllMessage() {
    std::weak_ptr<ZQTrendMyMessageListViewController> weak = sharedSelf(this);
    showAlertViewWithTitle("", "您确认要删除全部消息吗", {"取消"}, "确定", [weak](long index) {
        if (auto s = weak.lock(); s && index == 0) s->clearTrendMessageListData(std::nullopt);
    });
}

void ZQTrendMyMessageListViewController::clearTrendMessageListData(const std::optional<std::string>& snsNewsId) {
    if (isClearing_) return;
    isClearing_ = true;
    ProgressOverlayPCM::showMessagePCM("删除中...");
    std::weak_ptr<ZQTrendMyMessageListViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::deleteTrendMessage(snsNewsId, [weak, snsNewsId](const ServiceReply& reply) {
        ProgressOverlayPCM::hideHUDPCM();
        auto s = weak.lock();
        if (!s) return;
        s->isClearing_ = false;
        ViewLoading::endLoading(s->view());
        if (!reply.accepted()) return;
        auto& list = s->messageList_;
        if (!snsNewsId) {
            list.clear();
            s->tableView_->reloadData();
            return;
        }
        // The row of that message, wherever it stands now.
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& m) { return m->snsNewsId == *snsNewsId; });
        if (it == list.end()) return;
        const long row = long(it - list.begin());
        list.erase(it);
        s->tableView_->deleteRows({{0, row}}, pf::TableViewRowAnimation::Left);
    }));
}
