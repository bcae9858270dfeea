#include "orders/PCMFlightOrderViewController.h"

#include <algorithm>

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/OrdersScreens.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "core/orders/PCMFlightOrderModel.h"
#include "core/orders/PCMNWE+Orders.h"
#include "orders/DayGroups.h"
#include "orders/OrderActions.h"
#include "orders/OrderViewKit.h"
#include "orders/PayAgainFlow.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/PagedList.h"
#include "widgets/QKSVInfiniteScrollingView.h"
#include "widgets/QRVRefresh.h"
#include "widgets/ViewLoading.h"

namespace {

std::string orderTimeOf(const PCMFlightOrderModel& order) { return order.orderTime; }

bool newerFirst(const std::shared_ptr<PCMFlightOrderModel>& a, const std::shared_ptr<PCMFlightOrderModel>& b) {
    return a->orderTime > b->orderTime;
}

bool opensRefundProgress(const std::string& status) {
    return status == "4" || status == "5" || status == "21" || status == "22";
}

}  // namespace

PCMFlightOrderViewController::PCMFlightOrderViewController() {
    automaticallyAdjustsScrollViewInsets = false;
    edgesForExtendedLayout = pf::RectEdge::None;
}

PCMFlightOrderViewController::~PCMFlightOrderViewController() = default;

void PCMFlightOrderViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    Router::markReturnPoint(*this, Routes::kReturnBookingOrOrders);
    setTitle(kTitle);
    tableView_ = std::make_shared<pf::TableView>(
        pf::Rect{0, 0, OrderViewKit::screenWidth(), OrderViewKit::screenHeight() - 64}, pf::TableViewStyle::Grouped);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->backgroundColor = pf::Color::white();
    tableView_->accessibilityIdentifier = "flightOrderTable";
    auto self = sharedSelf(this);
    tableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    tableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    view()->addSubview(tableView_);

    std::weak_ptr<PCMFlightOrderViewController> weak = self;
    PagedList::Config config;
    config.fetch = [](long page, ZqvNetAPIClient::Handler done) {
        return PCMNWE::orderListByMemberId(GlobalUtils::getMemberId(), std::string(), std::string("1"),
                                           std::to_string(page), ZqvNetAPIClient::mapping<Page>(&pageOf),
                                           std::move(done));
    };
    config.takePage = [weak](long page, const ServiceReply& reply) {
        auto s = weak.lock();
        return s ? s->takePage(page, reply) : false;
    };
    config.rowCount = [weak] {
        auto s = weak.lock();
        return s ? s->infoArrM_.size() : size_t(0);
    };
    config.reload = [weak] {
        if (auto s = weak.lock()) s->tableView_->reloadData();
    };
    config.onRefusal = [weak](const ServiceReply& reply) {
        if (auto s = weak.lock()) s->pageRefused(reply);
    };
    config.showsFooter = [weak] {
        auto s = weak.lock();
        return s && s->infoArrM_.size() > kFooterAfter;
    };
    config.blankPageKind = kBlankPageKind;
    config.blankPages = false;
    config.footer = PagedList::Footer::InfiniteScrolling;
    paged_ = PagedList::attach(tableView_, view(), std::move(config));
    if (auto footer = paged_->infiniteFooter()) {
        footer->setTipMessage("加载中...");
        footer->setTipcolor(OrderViewKit::rgb(139, 139, 139));
        footer->setGrayColor(OrderViewKit::rgb(239, 239, 239));
        footer->setShowSepLine(false);
    }
    paged_->loadFirstPage();
}

void PCMFlightOrderViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The first appearance keeps the load the view started; every later one asks again.
    if (!isRefresh_) resquestInitData();
    isRefresh_ = false;
}

void PCMFlightOrderViewController::resquestInitData() {
    if (!paged_) return;
    if (auto header = paged_->header()) {
        header->begainRefreshing();
    } else {
        paged_->refresh();
    }
}

PCMFlightOrderViewController::Page PCMFlightOrderViewController::pageOf(ReplyData& data) {
    Page page;
    Group orders;
    orders.reserve(data.listSize());
    data.forEachElement([&page, &orders](pf::Value&& item) {
        ++page.items;
        if (!item["flightorder"].isDict()) return;
        if (auto order = PCMFlightOrderModel::fromDictionary(std::move(item.dict()["flightorder"]))) {
            orders.push_back(std::move(order));
        }
    });
    std::stable_sort(orders.begin(), orders.end(), newerFirst);
    page.days = DayGroups::siftArray(orders, orderTimeOf);
    return page;
}

void PCMFlightOrderViewController::addPage(const Page& page) {
    if (page.days.empty()) return;
    const auto& newest = page.days.front().front();
    // Pages come newest first: a page no newer than the oldest row follows the rows, its first
    // day joining the last section when it is the same day (a day's orders lie side by side).
    if (infoArrM_.empty() || !newerFirst(newest, infoArrM_.back())) {
        auto day = page.days.begin();
        if (!infoListArray_.empty() &&
            DayGroups::dayOf(newest->orderTime) == DayGroups::dayOf(infoArrM_.back()->orderTime)) {
            infoListArray_.back().insert(infoListArray_.back().end(), day->begin(), day->end());
            ++day;
        }
        infoListArray_.insert(infoListArray_.end(), day, page.days.end());
        for (const auto& orders : page.days) infoArrM_.insert(infoArrM_.end(), orders.begin(), orders.end());
        return;
    }
    // Otherwise its orders are sorted in after the rows of the same time, and the days gathered
    // again.
    const auto before = long(infoArrM_.size());
    for (const auto& orders : page.days) infoArrM_.insert(infoArrM_.end(), orders.begin(), orders.end());
    std::inplace_merge(infoArrM_.begin(), infoArrM_.begin() + before, infoArrM_.end(), newerFirst);
    infoListArray_ = DayGroups::siftArray(infoArrM_, orderTimeOf);
}

bool PCMFlightOrderViewController::takePage(long page, const ServiceReply& reply) {
    if (page == 0) {
        infoArrM_.clear();
        infoListArray_.clear();
    }
    // Every accepted page is mapped; `data` keeps what was not a list the mapper took.
    static const Page kNoPage;
    const Page* mapped = reply.mappedAs<Page>();
    if (!mapped) mapped = &kNoPage;
    const size_t arrived = mapped->items + reply.data.size();
    addPage(*mapped);
    tableView_->scrollEnabled = true;
    ViewLoading::configBlankPage(view(), kBlankPageKind, !infoArrM_.empty(), false, {});
    // A first page of more than 14 orders may have more behind it; after that, until a page comes
    // back empty.
    return page == 0 ? infoArrM_.size() > kFooterAfter : arrived > 0;
}

void PCMFlightOrderViewController::pageRefused(const ServiceReply& reply) {
    if (!infoArrM_.empty()) return;
    std::weak_ptr<PCMFlightOrderViewController> weak = sharedSelf(this);
    if (reply.failed()) {
        tableView_->scrollEnabled = false;
        ViewLoading::configBlankPage(view(), kBlankPageKind, false, true, [weak] {
            if (auto s = weak.lock()) s->paged_->loadFirstPage();
        });
    } else {
        ViewLoading::configBlankPage(view(), kBlankPageKind, false, false, {});
    }
}

// ---- The list ----

long PCMFlightOrderViewController::numberOfSectionsInTableView(pf::TableView&) {
    return infoListArray_.empty() ? 1 : long(infoListArray_.size());
}

long PCMFlightOrderViewController::numberOfRowsInSection(pf::TableView&, long section) {
    if (infoListArray_.empty()) return 1;
    return section >= 0 && size_t(section) < infoListArray_.size() ? long(infoListArray_[size_t(section)].size()) : 0;
}

double PCMFlightOrderViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (infoListArray_.empty()) return OrderViewKit::screenHeight() - 64;
    const auto& order = infoListArray_[size_t(indexPath.section)][size_t(indexPath.row)];
    return OrderViewKit::scaled(order->flightSegments.size() == 1 ? 140 : 150) + 10;
}

double PCMFlightOrderViewController::heightForHeaderInSection(pf::TableView&, long) {
    return infoListArray_.empty() ? 0.00001 : 44;
}

std::shared_ptr<pf::View> PCMFlightOrderViewController::viewForHeaderInSection(pf::TableView&, long section) {
    if (infoListArray_.empty() || size_t(section) >= infoListArray_.size()) return nullptr;
    auto header = std::make_shared<pf::View>(pf::Rect{0, 0, OrderViewKit::screenWidth(), 44});
    header->backgroundColor = OrderViewKit::rgb(243, 243, 243);
    auto dot = std::make_shared<pf::ImageView>(pf::Rect{0, 0, 44, 44});
    dot->setImage(pf::Image::named("me_small_round"));
    dot->contentMode = pf::ContentMode::Center;
    header->addSubview(dot);
    auto day = std::make_shared<pf::Label>(pf::Rect{44, 0, 100, 44});
    day->setTextColor(pf::Color::red());
    day->setText(DayGroups::dayOf(infoListArray_[size_t(section)].front()->orderTime));
    header->addSubview(day);
    return header;
}

std::shared_ptr<pf::TableViewCell> PCMFlightOrderViewController::cellForRowAtIndexPath(
    pf::TableView& tableView, const pf::IndexPath& indexPath) {
    if (infoListArray_.empty()) {
        auto blank = tableView.dequeueReusableCell("blankID");
        if (!blank) blank = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "blankID");
        blank->selectionStyle = pf::TableViewCellSelectionStyle::None;
        return blank;
    }
    auto order = infoListArray_[size_t(indexPath.section)][size_t(indexPath.row)];
    auto row = NewTicketListViewCell::newTicketListCell();
    row->setOrderModel(order);
    std::weak_ptr<PCMFlightOrderViewController> weak = sharedSelf(this);
    std::weak_ptr<PCMFlightOrderModel> weakOrder = order;
    row->setDeleteButtonClick([weak, weakOrder] {
        auto s = weak.lock();
        auto o = weakOrder.lock();
        if (s && o) s->deleteOrderWithModel(o);
    });
    row->setDelegate(std::static_pointer_cast<NewTicketListViewCellDelegate>(sharedSelf(this)));
    return row;
}

void PCMFlightOrderViewController::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, false);
    if (infoListArray_.empty()) return;
    pf::Analytics::shared().event("flight_order_info");
    openDetail(*infoListArray_[size_t(indexPath.section)][size_t(indexPath.row)]);
}

// ---- What a row reports ----

void PCMFlightOrderViewController::openDetail(const PCMFlightOrderModel& order) {
    Router::push(*this, Routes::kFlightOrderDetail, {.orderNum = order.orderNum, .payDateTime = order.payDate});
}

void PCMFlightOrderViewController::newTicketListViewCellBuyBtnClick(NewTicketListViewCell&,
                                                                    const std::shared_ptr<PCMFlightOrderModel>& order) {
    if (order) PayAgainFlow::payFlight(*this, PayAgainFlow::Starter::AllFlightOrders, order->orderNum);
}

void PCMFlightOrderViewController::newTicketListViewCellCancleBtnClick(
    NewTicketListViewCell&, pf::Button*, const std::shared_ptr<PCMFlightOrderModel>& order) {
    if (order) cancelOrder(order);
}

void PCMFlightOrderViewController::newTicketListViewCellReturnTicketBtnClick(
    NewTicketListViewCell&, const std::shared_ptr<PCMFlightOrderModel>& order) {
    if (!order) return;
    Router::push(*this, Routes::kFlightRefundApply,
                 {.orderNum = order->orderNum, .channelType = order->channelType, .bigOrderModel = order});
}

void PCMFlightOrderViewController::newTicketListViewCellPushToNextCon(NewTicketListViewCell&,
                                                                      const std::shared_ptr<PCMFlightOrderModel>& order) {
    if (!order) return;
    if (!opensRefundProgress(order->orderStatus)) return openDetail(*order);
    pf::Analytics::shared().event("flight_return_info");
    Router::push(*this, Routes::kFlightRefundProgress, {.orderNum = order->orderNum});
}

void PCMFlightOrderViewController::cancelOrder(const std::shared_ptr<PCMFlightOrderModel>& order) {
    std::weak_ptr<PCMFlightOrderViewController> weak = sharedSelf(this);
    OrderActions::cancelFlightOrder(*this, order->orderNum, [weak] {
        if (auto s = weak.lock()) s->resquestInitData();
    });
}

void PCMFlightOrderViewController::deleteOrderWithModel(const std::shared_ptr<PCMFlightOrderModel>& order) {
    const std::string number = order->orderNum;
    std::weak_ptr<PCMFlightOrderViewController> weak = sharedSelf(this);
    OrderActions::deleteOrder(*this, number, number, [weak, number] {
        auto s = weak.lock();
        if (!s) return;
        // The order leaves the list once the service has deleted it.
        std::erase_if(s->infoArrM_, [&number](const auto& o) { return o->orderNum == number; });
        s->infoListArray_ = DayGroups::siftArray(s->infoArrM_, orderTimeOf);
        s->tableView_->reloadData();
        s->resquestInitData();
    });
}
