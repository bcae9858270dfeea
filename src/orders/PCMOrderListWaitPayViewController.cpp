#include "orders/PCMOrderListWaitPayViewController.h"

#include <algorithm>

#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/HotelScreens.h"
#include "base/screens/OrdersScreens.h"
#include "core/Amounts.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "core/orders/PCMNWE+Orders.h"
#include "core/orders/PCMOrderListModel.h"
#include "orders/OrderActions.h"
#include "orders/OrderViewKit.h"
#include "orders/PayAgainFlow.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/vendor/Analytics.h"
#include "widgets/NoticeCommon.h"
#include "widgets/PagedList.h"
#include "widgets/QRVRefresh.h"

namespace {

enum WaitPaySection : long { kFlightSection, kHotelSection };

bool isOneWay(const PCMOrderListModel& item) {
    return item.flightorder && item.flightorder->flightSegments.size() == 1;
}

}  // namespace

PCMOrderListWaitPayViewController::PCMOrderListWaitPayViewController() {
    automaticallyAdjustsScrollViewInsets = false;
    edgesForExtendedLayout = pf::RectEdge::None;
}

PCMOrderListWaitPayViewController::~PCMOrderListWaitPayViewController() = default;

void PCMOrderListWaitPayViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    Router::markReturnPoint(*this, Routes::kReturnBookingOrOrders);
    pf::Analytics::shared().event("my_order_list");
    tableView_ = std::make_shared<pf::TableView>(
        pf::Rect{0, 0, OrderViewKit::screenWidth(), OrderViewKit::screenHeight() - 64}, pf::TableViewStyle::Grouped);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->backgroundColor = OrderViewKit::rgb(243, 243, 243);
    tableView_->accessibilityIdentifier = "waitPayTable";
    auto self = sharedSelf(this);
    tableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    tableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    view()->addSubview(tableView_);

    // One page: the list is asked for whole, and only an accepted reply replaces the rows.
    std::weak_ptr<PCMOrderListWaitPayViewController> weak = self;
    PagedList::Config config;
    config.fetch = [weak](long, ZqvNetAPIClient::Handler done) -> std::shared_ptr<ServiceRequest> {
        auto s = weak.lock();
        if (!s) return nullptr;
        return PCMNWE::orderListByMemberId(GlobalUtils::getMemberId(), s->orderStatus_, std::nullopt, "0",
                                           ZqvNetAPIClient::mapping<Sections>(&sectionsOf), std::move(done));
    };
    config.takePage = [weak](long, const ServiceReply& reply) {
        auto s = weak.lock();
        return s ? s->takePage(reply) : false;
    };
    config.rowCount = [weak] {
        auto s = weak.lock();
        return s ? s->flightArrayM_.size() + s->hotelArrayM_.size() : size_t(0);
    };
    config.reload = [weak] {
        if (auto s = weak.lock()) s->tableView_->reloadData();
    };
    config.showsFooter = [] { return false; };
    config.blankPages = false;
    paged_ = PagedList::attach(tableView_, view(), std::move(config));
    paged_->loadFirstPage();
}

void PCMOrderListWaitPayViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The first appearance keeps the load the view started; a return to the screen asks again.
    if (!isRefresh_) requestData();
    isRefresh_ = false;
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
}

void PCMOrderListWaitPayViewController::requestData() {
    if (!paged_) return;
    if (auto header = paged_->header()) {
        header->begainRefreshing();
    } else {
        paged_->refresh();
    }
}

PCMOrderListWaitPayViewController::Sections PCMOrderListWaitPayViewController::sectionsOf(ReplyData& data) {
    Items items = data.records<PCMOrderListModel>();
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->createDate > b->createDate; });
    Sections sections;
    for (auto& item : items) {
        if (item->orderType == "1" && item->flightorder && item->flightorder->orderStatus == "1") {
            sections.flights.push_back(std::move(item));
        } else if (item->orderType == "2") {
            sections.hotels.push_back(std::move(item));
        }
    }
    return sections;
}

bool PCMOrderListWaitPayViewController::takePage(const ServiceReply& reply) {
    // Every accepted reply is mapped.
    static const Sections kNone;
    const Sections* sections = reply.mappedAs<Sections>();
    if (!sections) sections = &kNone;
    flightArrayM_ = sections->flights;
    hotelArrayM_ = sections->hotels;
    return false;
}

// ---- The list ----

std::shared_ptr<PCMOrderListModel> PCMOrderListWaitPayViewController::itemAt(const pf::IndexPath& indexPath) const {
    if (indexPath.section != kFlightSection && indexPath.section != kHotelSection) return nullptr;
    const auto& items = itemsOf(indexPath.section);
    return indexPath.row >= 0 && size_t(indexPath.row) < items.size() ? items[size_t(indexPath.row)] : nullptr;
}

std::shared_ptr<PCMOrderListModel> PCMOrderListWaitPayViewController::itemOfFlight(
    const std::shared_ptr<PCMFlightOrderModel>& order) const {
    for (const auto& item : flightArrayM_) {
        if (item->flightorder == order) return item;
    }
    return nullptr;
}

long PCMOrderListWaitPayViewController::numberOfRowsInSection(pf::TableView&, long section) {
    if (section != kFlightSection && section != kHotelSection) return 0;
    const long count = long(itemsOf(section).size());
    const bool closed = section == kFlightSection ? flightClosed_ : hotelClosed_;
    return closed ? std::min(count, 1L) : count;
}

double PCMOrderListWaitPayViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    auto item = itemAt(indexPath);
    if (!item) return 0;
    if (indexPath.section == kHotelSection) return PCMOrderTableViewCell1::rowHeightFor(*item);
    return OrderViewKit::scaled(isOneWay(*item) ? 140 : 150) + 10;
}

std::shared_ptr<pf::TableViewCell> PCMOrderListWaitPayViewController::cellForRowAtIndexPath(
    pf::TableView& tableView, const pf::IndexPath& indexPath) {
    auto item = itemAt(indexPath);
    if (!item) return std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "");
    auto self = sharedSelf(this);
    std::weak_ptr<PCMOrderListWaitPayViewController> weak = self;
    const std::string number = item->orderNum;
    if (indexPath.section == kHotelSection) {
        auto row = PCMOrderTableViewCell1::cellToTableView(tableView);
        row->setDataMode(item);
        row->setDelegate(std::static_pointer_cast<OrderDelegate>(self));
        row->setDeleteButtonClick([weak, number] {
            auto s = weak.lock();
            if (!s) return;
            s->showAlertViewWithTitle("消息提示", "删除订单", {"确定"}, "取消", [weak, number](long index) {
                auto screen = weak.lock();
                if (screen && index == 1) screen->deleteOrderWithModel(number);
            });
        });
        return row;
    }
    auto remove = [weak, number] {
        if (auto s = weak.lock()) s->deleteOrderWithModel(number);
    };
    if (isOneWay(*item)) {
        auto row = NewTicketListViewCell::newTicketListCell();
        row->setFlightOrderModel(item);
        row->setDeleteButtonClick(remove);
        row->setDelegate(std::static_pointer_cast<NewTicketListViewCellDelegate>(self));
        return row;
    }
    auto row = RoundTicketListViewCell::roundTicketListViewCell();
    row->setFlightOrderModel(item);
    row->setDeleteButtonClick(remove);
    row->setDelegate(std::static_pointer_cast<RoundTicketListViewCellDelegate>(self));
    return row;
}

std::shared_ptr<pf::View> PCMOrderListWaitPayViewController::viewForHeaderInSection(pf::TableView&, long section) {
    if (section != kFlightSection && section != kHotelSection) return nullptr;
    if (headers_[section]) return headers_[section];
    const double width = OrderViewKit::screenWidth();
    auto header = std::make_shared<pf::View>(pf::Rect{0, 0, width, 64});
    auto strip = std::make_shared<pf::View>(pf::Rect{0, 10, width, 44});
    strip->backgroundColor = pf::Color::white();
    strip->accessibilityIdentifier = section == kFlightSection ? "flightOrdersStrip" : "hotelOrdersStrip";
    header->addSubview(strip);
    auto icon = std::make_shared<pf::ImageView>(pf::Rect{0, 0, 44, 44});
    icon->setImage(pf::Image::named(section == kFlightSection ? "jipiao" : "jiudian"));
    icon->contentMode = pf::ContentMode::Center;
    strip->addSubview(icon);
    auto title = std::make_shared<pf::Label>(pf::Rect{44, 0, 100, 44});
    title->setText(section == kFlightSection ? "机票订单" : "酒店订单");
    title->setTextColor(OrderViewKit::rgb(77, 77, 77));
    strip->addSubview(title);
    auto arrow = std::make_shared<pf::ImageView>();
    arrow->setImage(pf::Image::named("hotelOrderRight"));
    const pf::Size size = arrow->image() ? arrow->image()->size() : pf::Size{};
    arrow->setFrame(pf::Rect{width - 10 - size.width, (44 - size.height) / 2, size.width, size.height});
    strip->addSubview(arrow);
    std::weak_ptr<PCMOrderListWaitPayViewController> weak = sharedSelf(this);
    strip->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak, section](pf::GestureRecognizer&) {
        auto s = weak.lock();
        if (!s) return;
        if (section == kFlightSection) {
            pf::Analytics::shared().event("flight_order_list");
            Router::push(*s, Routes::kFlightOrderList);
        } else {
            Router::push(*s, Routes::kHotelOrderList, {.title = "酒店订单"});
        }
    }));
    headers_[section] = header;
    return header;
}

double PCMOrderListWaitPayViewController::heightForFooterInSection(pf::TableView&, long section) {
    // A section with orders takes the grouped table's own footer height, the collapse control
    // (30 high) included; an empty one next to none.
    return itemsOf(section).empty() ? 0.000001 : 0;
}

std::shared_ptr<pf::View> PCMOrderListWaitPayViewController::viewForFooterInSection(pf::TableView&, long section) {
    if (itemsOf(section).size() < 2) return nullptr;
    const double width = OrderViewKit::screenWidth();
    const bool closed = section == kFlightSection ? flightClosed_ : hotelClosed_;
    auto footer = std::make_shared<pf::View>(pf::Rect{0, 0, width, 30});
    auto more = pf::Button::create();
    more->setFrame(pf::Rect{width / 4, 0, width / 2, 30});
    more->tag = section == kFlightSection ? kFlightFooterTag : kHotelFooterTag;
    more->setTitle(section == kFlightSection ? "更多待支付机票订单" : "更多待支付酒店订单", pf::ControlState::Normal);
    more->setTitleColor(pf::Color::red(), pf::ControlState::Normal);
    more->titleLabel()->setFont(OrderViewKit::font(14));
    more->setImage(pf::Image::named(closed ? "arrowdown" : "arrowup"), pf::ControlState::Normal);
    more->setImage(pf::Image::named(closed ? "arrowup" : "arrowdown"), pf::ControlState::Selected);
    more->addTarget(sharedSelf(this), &PCMOrderListWaitPayViewController::expendOrClose, pf::ControlEvents::TouchUpInside);
    footer->addSubview(more);
    return footer;
}

void PCMOrderListWaitPayViewController::expendOrClose(pf::Button& sender) {
    const long tag = sender.tag;
    if (tag == kFlightFooterTag) flightClosed_ = !flightClosed_;
    if (tag == kHotelFooterTag) hotelClosed_ = !hotelClosed_;
    tableView_->reloadData();
}

void PCMOrderListWaitPayViewController::didSelectRowAtIndexPath(pf::TableView& tableView,
                                                                 const pf::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, false);
    auto item = itemAt(indexPath);
    if (!item) return;
    const long type = Amounts::leadingInteger(item->orderType);
    if (type == 2) {
        Router::pushForResult(*this, Routes::kHotelOrderDetail, {.code = item->orderNum, .model = item}, nullptr);
    } else if (type == 1) {
        Router::push(*this, Routes::kFlightOrderDetail, {.orderNum = item->orderNum});
    }
}

// ---- What the rows report ----

void PCMOrderListWaitPayViewController::pay(const std::shared_ptr<PCMOrderListModel>& item) {
    if (!item) return;
    const long type = Amounts::leadingInteger(item->orderType);
    if (type == 2) PayAgainFlow::payHotel(*this, *item);
    if (type == 1) PayAgainFlow::payFlight(*this, PayAgainFlow::Starter::WaitPay, item->orderNum);
}

void PCMOrderListWaitPayViewController::newTicketListViewCellBuyBtnClick(
    NewTicketListViewCell&, const std::shared_ptr<PCMFlightOrderModel>& order) {
    pay(itemOfFlight(order));
}

void PCMOrderListWaitPayViewController::roundTicketListViewCellBuy(RoundTicketListViewCell&,
                                                                   const std::shared_ptr<PCMFlightOrderModel>& order) {
    pay(itemOfFlight(order));
}

void PCMOrderListWaitPayViewController::newTicketListViewCellCancleBtnClick(
    NewTicketListViewCell&, pf::Button*, const std::shared_ptr<PCMFlightOrderModel>& order) {
    if (auto item = itemOfFlight(order)) alertCancelOrder(item->orderNum);
}

void PCMOrderListWaitPayViewController::roundTicketListViewCellCancle(
    RoundTicketListViewCell&, const std::shared_ptr<PCMFlightOrderModel>& order) {
    if (auto item = itemOfFlight(order)) alertCancelOrder(item->orderNum);
}

void PCMOrderListWaitPayViewController::newTicketListViewCellReturnTicketBtnClick(
    NewTicketListViewCell&, const std::shared_ptr<PCMFlightOrderModel>& order) {
    openRefund(order);
}

void PCMOrderListWaitPayViewController::roundTicketListViewCellReturnTicketBtnClick(
    RoundTicketListViewCell&, const std::shared_ptr<PCMFlightOrderModel>& order) {
    openRefund(order);
}

void PCMOrderListWaitPayViewController::openRefund(const std::shared_ptr<PCMFlightOrderModel>& order) {
    if (order) Router::push(*this, Routes::kFlightRefundApply, {.orderNum = order->orderNum});
}

void PCMOrderListWaitPayViewController::order(PCMOrderTableViewCell1&, bool isPay,
                                              const std::shared_ptr<PCMOrderListModel>& item) {
    if (!item) return;
    if (isPay) return pay(item);
    std::weak_ptr<PCMOrderListWaitPayViewController> weak = sharedSelf(this);
    showAlertViewWithTitle("取消订单", "确认要取消此订单?", {"确定"}, "取消", [weak, item](long index) {
        auto s = weak.lock();
        if (s && index == 1) s->cancelOrder(item);
    });
}

void PCMOrderListWaitPayViewController::alertCancelOrder(const std::string& orderNum) {
    std::weak_ptr<PCMOrderListWaitPayViewController> weak = sharedSelf(this);
    OrderActions::cancelFlightOrder(*this, orderNum, [weak] {
        if (auto s = weak.lock()) s->requestData();
    });
}

void PCMOrderListWaitPayViewController::cancelOrder(const std::shared_ptr<PCMOrderListModel>& item) {
    pf::Analytics::shared().event("hotel_order_cancel");
    const auto order = PCMNWE::HotelOrderCancellation::of(*item);
    std::weak_ptr<PCMOrderListWaitPayViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::cancelHotelOrder(order, PCMNWE::EmptyValues::LeftOut, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || reply.failed() || reply.code.empty()) return;
        if (!reply.accepted()) return s->customAlert(reply.message);
        NoticeCommon::showStatusBarSuccessStr("订单取消成功");
        s->requestData();
    }));
}

void PCMOrderListWaitPayViewController::deleteOrderWithModel(const std::string& orderNum) {
    std::weak_ptr<PCMOrderListWaitPayViewController> weak = sharedSelf(this);
    OrderActions::deleteOrder(*this, orderNum, "", [weak, orderNum] {
        auto s = weak.lock();
        if (!s) return;
        // The order leaves the list once the service has deleted it.
        for (auto* items : {&s->flightArrayM_, &s->hotelArrayM_}) {
            std::erase_if(*items, [&orderNum](const auto& item) { return item->orderNum == orderNum; });
        }
        s->tableView_->reloadData();
        s->requestData();
    });
}
