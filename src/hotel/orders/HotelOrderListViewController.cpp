#include "hotel/orders/HotelOrderListViewController.h"

#include <algorithm>

#include "base/Routes.h"
#include "base/screens/HotelScreens.h"
#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "core/orders/PCMOrderListModel.h"
#include "hotel/PCMNWE+Hotel.h"
#include "hotel/orders/HotelOrderNotices.h"
#include "hotel/payment/HotelNewPayViewController.h"
#include "core/orders/PCMNWE+Orders.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/NoticeCommon.h"
#include "widgets/PagedList.h"
#include "widgets/QRVRefresh.h"
#include "widgets/ViewLoading.h"

namespace {

const pf::Color kOrderListGrey = pf::Color::rgb255(243, 243, 243);

std::string bookingDay(const PCMOrderListModel& item) { return pf::substringTo(item.createDate, 10); }

}  // namespace

HotelOrderListViewController::HotelOrderListViewController() {
    automaticallyAdjustsScrollViewInsets = false;
    edgesForExtendedLayout = pf::RectEdge::None;
}

HotelOrderListViewController::~HotelOrderListViewController() = default;

size_t HotelOrderListViewController::orderCount() const {
    size_t count = 0;
    for (const auto& group : orderListArray_) count += group.size();
    return count;
}

bool HotelOrderListViewController::isDeletable(const std::string& status) {
    return status == "1" || status == "8" || status == "13" || status == "20" || status == "22";
}

std::vector<HotelOrderListViewController::Group> HotelOrderListViewController::siftArray(const Group& items) {
    std::vector<Group> groups;
    Group rest = items;
    while (!rest.empty()) {
        const std::string day = bookingDay(*rest.front());
        Group group;
        Group others;
        for (const auto& item : rest) (bookingDay(*item) == day ? group : others).push_back(item);
        groups.push_back(std::move(group));
        rest = std::move(others);
    }
    return groups;
}

long HotelOrderListViewController::numberOfNightsWithInDate(const std::string& inDate, const std::string& outDate) {
    auto in = pf::DateFormatter::parse(inDate, "yyyy-MM-dd");
    auto out = pf::DateFormatter::parse(outDate, "yyyy-MM-dd");
    if (!in || !out) return 0;
    return pf::Calendar::current().wholeDaysBetween(*in, *out);
}

// ---- Loading ----

void HotelOrderListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    Router::markReturnPoint(*this, Routes::kReturnBookingOrOrders);
    Router::markReturnPoint(*this, Routes::kReturnHotelOrderList);
    if (title().empty()) setTitle(kDefaultTitle);
    pf::Analytics::shared().event("hotel_order_list");
    const pf::Size screen = pf::Screen::main().bounds().size;
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64),
                                                 pf::TableViewStyle::Grouped);
    tableView_->backgroundColor = kOrderListGrey;
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->accessibilityIdentifier = "hotelOrderTable";
    auto self = sharedSelf(this);
    // An order cancelled on its detail: from then on the list asks again each time it shows.
    pf::NotificationCenter::defaultCenter().addObserver(self, kHotelOrderCancelledNotification,
                                                        &HotelOrderListViewController::orderCancelled);
    tableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    tableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    view()->addSubview(tableView_);

    std::weak_ptr<HotelOrderListViewController> weak = self;
    PagedList::Config config;
    config.fetch = [weak](long page, ZqvNetAPIClient::Handler done) -> std::shared_ptr<ServiceRequest> {
        auto screen = weak.lock();
        if (!screen) return nullptr;
        return PCMNWE::orderListByMemberId(GlobalUtils::getMemberId(), screen->orderStatus_, std::string("2"),
                                           std::to_string(page), std::move(done));
    };
    config.takePage = [weak](long page, const ServiceReply& reply) {
        auto screen = weak.lock();
        return screen ? screen->takePage(page, reply) : false;
    };
    config.rowCount = [weak] {
        auto screen = weak.lock();
        return screen ? screen->orderCount() : size_t(0);
    };
    config.reload = [weak] {
        if (auto screen = weak.lock()) screen->tableView_->reloadData();
    };
    config.onRefusal = [weak](const ServiceReply& reply) {
        if (auto screen = weak.lock()) screen->pageRefused(reply);
    };
    config.showsFooter = [weak] {
        auto screen = weak.lock();
        return screen && screen->orderCount() >= size_t(kPageSize);
    };
    config.blankPageKind = kBlankPageKind;
    config.blankPages = false;
    paged_ = PagedList::attach(tableView_, view(), std::move(config));
    paged_->loadFirstPage();
}

void HotelOrderListViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (isRefresh_) refreshFromTop();
}

void HotelOrderListViewController::orderCancelled(const pf::Notification&) { isRefresh_ = true; }

void HotelOrderListViewController::refreshFromTop() {
    if (!paged_) return;
    if (auto header = paged_->header()) {
        header->begainRefreshing();
    } else {
        paged_->refresh();
    }
}

bool HotelOrderListViewController::takePage(long page, const ServiceReply& reply) {
    if (page == 0) orderListArray_.clear();
    Group items;
    for (const auto& element : reply.data.arr()) {
        auto item = PCMOrderListModel::fromDictionary(element);
        if (!item) continue;
        item->prepayYN = element["hotelbean"]["prepayYN"].toString();
        items.push_back(item);
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->createDate > b->createDate; });
    for (auto& group : siftArray(items)) orderListArray_.push_back(std::move(group));
    ViewLoading::configBlankPage(view(), kBlankPageKind, !orderListArray_.empty(), false, {});
    return long(reply.data.size()) == kPageSize;
}

void HotelOrderListViewController::pageRefused(const ServiceReply& reply) {
    if (!orderListArray_.empty()) return;
    std::weak_ptr<HotelOrderListViewController> weak = sharedSelf(this);
    if (reply.failed()) {
        ViewLoading::configBlankPage(view(), kBlankPageKind, false, true, [weak] {
            if (auto screen = weak.lock()) screen->paged_->loadFirstPage();
        });
    } else if (reply.code.empty()) {
        ViewLoading::configBlankPage(view(), kBlankPageKind, false, false, {});
    }
}

// ---- The list ----

std::shared_ptr<PCMOrderListModel> HotelOrderListViewController::itemAt(const pf::IndexPath& indexPath) const {
    if (indexPath.section < 0 || size_t(indexPath.section) >= orderListArray_.size()) return nullptr;
    const auto& group = orderListArray_[size_t(indexPath.section)];
    if (indexPath.row < 0 || size_t(indexPath.row) >= group.size()) return nullptr;
    return group[size_t(indexPath.row)];
}

long HotelOrderListViewController::numberOfRowsInSection(pf::TableView&, long section) {
    if (section < 0 || size_t(section) >= orderListArray_.size()) return 0;
    return long(orderListArray_[size_t(section)].size());
}

double HotelOrderListViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    auto item = itemAt(indexPath);
    if (!item || item->orderType != "2") return 0;
    const double s = pf::Screen::main().bounds().size.width / 320;
    if (item->prepayYN == "0") return 181 * s + 10;
    return (item->orderStatus == "1" ? 220 : 181) * s + 10;
}

std::shared_ptr<pf::View> HotelOrderListViewController::viewForHeaderInSection(pf::TableView&, long section) {
    const double w = pf::Screen::main().bounds().size.width;
    auto header = std::make_shared<pf::View>(pf::Rect(0, 0, w, 44));
    header->backgroundColor = kOrderListGrey;
    auto dot = std::make_shared<pf::ImageView>(pf::Rect(0, 0, 44, 44));
    dot->setImage(pf::Image::named("me_small_round"));
    dot->contentMode = pf::ContentMode::Center;
    header->addSubview(dot);
    auto day = std::make_shared<pf::Label>(pf::Rect(44, 0, 100, 44));
    day->setTextColor(pf::Color::red());
    if (size_t(section) < orderListArray_.size() && !orderListArray_[size_t(section)].empty()) {
        day->setText(bookingDay(*orderListArray_[size_t(section)].front()));
    }
    header->addSubview(day);
    return header;
}

std::shared_ptr<pf::TableViewCell> HotelOrderListViewController::cellForRowAtIndexPath(
    pf::TableView& tableView, const pf::IndexPath& indexPath) {
    auto item = itemAt(indexPath);
    if (!item || item->orderType != "2") {
        auto cell = tableView.dequeueReusableCell("Order");
        if (!cell) cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Value1, "Order");
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        return cell;
    }
    auto cell = PCMOrderTableViewCell1::cellToTableView(tableView);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->clipsToBounds = true;
    if (auto remove = cell->deleteBtn.lock()) remove->hidden = !isDeletable(item->orderStatus);
    std::weak_ptr<HotelOrderListViewController> weak = sharedSelf(this);
    std::weak_ptr<PCMOrderListModel> weakItem = item;
    cell->setDeleteButtonClick([weak, weakItem] {
        auto screen = weak.lock();
        auto order = weakItem.lock();
        if (screen && order) screen->deleteOrder(order);
    });
    cell->setDataMode(item);
    cell->setDelegate(std::static_pointer_cast<OrderDelegate>(sharedSelf(this)));
    return cell;
}

void HotelOrderListViewController::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, false);
    if (auto item = itemAt(indexPath)) infoHotelOrder(item);
}

// ---- Actions ----

void HotelOrderListViewController::infoHotelOrder(const std::shared_ptr<PCMOrderListModel>& item) {
    Router::pushForResult(*this, Routes::kHotelOrderDetail, {.code = item->orderNum, .model = item}, nullptr);
}

void HotelOrderListViewController::order(PCMOrderTableViewCell1&, bool isPay,
                                         const std::shared_ptr<PCMOrderListModel>& item) {
    if (!item) return;
    if (isPay) return pay(item);
    std::weak_ptr<HotelOrderListViewController> weak = sharedSelf(this);
    showAlertViewWithTitle("取消订单", "确认要取消此订单?", {"确定"}, "取消", [weak, item](long index) {
        auto screen = weak.lock();
        if (screen && index == 1) screen->cancelOrder(item);
    });
}

void HotelOrderListViewController::pay(const std::shared_ptr<PCMOrderListModel>& item) {
    auto hotel = item->hotelbean ? item->hotelbean : std::make_shared<TroubleModel>();
    // A stay of no night or no room is paid as one: nothing divides by zero.
    const long nights = std::max(1L, numberOfNightsWithInDate(hotel->startDate, hotel->endDate));
    const long rooms = std::max(1L, Amounts::whole(hotel->numofRooms).value_or(0));
    // An order whose total, rooms or cuts are no amount in range is not paid (no payment of 0 or
    // of a wrapped number): the payment's own failure text says so.
    const auto points = Amounts::whole(hotel->pointsDeduction);
    const auto coupon = Amounts::whole(hotel->couponAmount);
    if (!Amounts::whole(hotel->totalAmount) || !Amounts::whole(hotel->numofRooms) || !points || !coupon) {
        return customAlert(HotelNewPayViewController::kPaymentProblem);
    }
    Router::push(*this, Routes::kHotelPay,
                 {.hotelName = hotel->hotelName,
                  .hotelCode = hotel->hotelCode,
                  .orderNum = pf::replaceAll(item->orderNum, "TH", ""),
                  .getScore = hotel->getScore,
                  .prodType = "2",
                  .roomType = hotel->roomName,
                  .roomName = hotel->roomName,
                  .inDate = hotel->startDate,
                  .outDate = hotel->endDate,
                  .nights = nights,
                  .roomNum = rooms,
                  .roomPrice = long(float(pf::Value(hotel->totalAmount).toDouble()) / float(nights) / float(rooms)),
                  .travellCardPrice = *points,
                  .redPacketPrice = *coupon});
}

void HotelOrderListViewController::cancelOrder(const std::shared_ptr<PCMOrderListModel>& item) {
    pf::Analytics::shared().event("hotel_order_cancel");
    auto hotel = item->hotelbean ? item->hotelbean : std::make_shared<TroubleModel>();
    const PCMNWE::HotelOrderCancellation order{.orderNum = item->orderNum,
                                               .totalAmount = item->totalAmount,
                                               .payAmount = item->payAmount,
                                               .points = hotel->points,
                                               .pointsDeduction = hotel->pointsDeduction,
                                               .mobile = hotel->contactMobile};
    std::weak_ptr<HotelOrderListViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::cancelHotelOrder(order, PCMNWE::EmptyValues::Sent, [weak](const ServiceReply& reply) {
        auto screen = weak.lock();
        if (!screen || reply.failed() || reply.code.empty()) return;
        if (reply.accepted()) {
            NoticeCommon::showStatusBarSuccessStr("订单取消成功");
            screen->refreshFromTop();
            screen->tableView_->reloadData();
        } else {
            screen->customAlert(reply.message);
        }
    }));
}

void HotelOrderListViewController::deleteOrder(const std::shared_ptr<PCMOrderListModel>& item) {
    if (!isDeletable(item->orderStatus)) {
        showAlertViewWithTitle("", "该订单不能删除", {}, "我知道了", nullptr);
        return;
    }
    std::weak_ptr<HotelOrderListViewController> weak = sharedSelf(this);
    showAlertViewWithTitle("删除订单", "确定删除此订单？", {"确定"}, "取消", [weak, item](long index) {
        auto screen = weak.lock();
        if (screen && index == 1) screen->deleteOrderWithModel(item);
    });
}

void HotelOrderListViewController::deleteOrderWithModel(const std::shared_ptr<PCMOrderListModel>& item) {
    const std::string number = item->orderNum;
    std::weak_ptr<HotelOrderListViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::travelDeleteOrderByMemberId(number, number, [weak, number](const ServiceReply& reply) {
        auto screen = weak.lock();
        if (!screen || (!reply.failed() && reply.code.empty())) return;
        if (!reply.accepted()) {
            NoticeCommon::showStatusBarSuccessStr("订单删除失败，请重试");
            return;
        }
        // The order leaves the list once the service has deleted it.
        for (auto& group : screen->orderListArray_) {
            std::erase_if(group, [&number](const auto& order) { return order->orderNum == number; });
        }
        std::erase_if(screen->orderListArray_, [](const Group& group) { return group.empty(); });
        screen->tableView_->reloadData();
        NoticeCommon::showStatusBarSuccessStr("订单删除成功");
        screen->refreshFromTop();
    }));
}
