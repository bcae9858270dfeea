#include "hotel/orders/HotelOrderDetailViewController.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "base/RootRoutes.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/HotelScreens.h"
#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/SharedSelf.h"
#include "core/orders/PCMOrderListModel.h"
#include "widgets/NewFlightPriceDetail.h"
#include "hotel/HotelDetailRoomModel.h"
#include "hotel/HotelMapViewController.h"
#include "core/HotelModel.h"
#include "hotel/detail/HotelPolicyModel.h"
#include "core/orders/PCMNWE+Orders.h"
#include "hotel/PCMNWE+Hotel.h"
#include "hotel/detail/TipDetailFareVIew.h"
#include "hotel/orders/HotelOrderNotices.h"
#include "hotel/orders/HotelSimilarCityModel.h"
#include "hotel/payment/HotelNewPayViewController.h"
#include "hotel/orders/PCMHotailTicketTableViewCell.h"
#include "hotel/orders/PCMHotelDOrderModel.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/Window.h"
#include "platform/vendor/Analytics.h"
#include "widgets/CSOneButton.h"
#include "widgets/NoticeCommon.h"
#include "widgets/ViewLoading.h"

namespace {

double detailScreenWidth() { return pf::Screen::main().bounds().size.width; }

pf::TextAttributes detailTextStyle(const pf::Font& font, const pf::Color& color) {
    pf::TextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = color;
    return attributes;
}

pf::Font detailFont(double size) { return pf::Font::system(size + DisplayHelpers::fontStepForScreen()); }

double detailLineHeight(double size) { return pf::TextMetrics::current().measure("国", detailFont(size)).height; }

// The order's total as it is paid (the integer part of a plain decimal, the fen dropped, never
// rounded up: "1240.9" shows 1240), as the order row and the fee pop-up show it; past the ceiling,
// where nothing of it is paid, the total as the service wrote it (never a small figure); "0", as a
// missing one shows, when it is no amount that can be paid (below zero, none).
std::string shownTotal(const std::string& amount) { return Amounts::shownAsPaid(amount, "0"); }

// The cuts of the order, points ÷ 500 and the coupon, each by its integer value (0 below zero and
// past the ceiling: "1500分" cuts 3, " 50" and "50元" cut 50): what the lines show and what paying
// again takes off alike.
long pointsCut(const PCMHotelDOrderModel& order) { return Amounts::integerValue(order.points) / 500; }
long couponCut(const PCMHotelDOrderModel& order) { return Amounts::integerValue(order.couponAmount); }

// What is left to pay of the order, what 去支付 pays, as the status row, the payment bar and the
// fee pop-up show it: its total as it is paid less the cuts; "" when the total has no value that
// can be paid, or the cuts pass it, as nothing of it can be paid then (the payment screen shows no
// amount then either).
std::string leftToPay(const PCMHotelDOrderModel& order) {
    const auto total = Routes::hotelOrderTotal(order.totalAmount);
    if (!total) return "";
    const long left = *total - pointsCut(order) - couponCut(order);
    return left >= 0 ? std::to_string(left) : "";
}

// The stay's line of the price lines, which add up to what is paid: `byTheNight` of the room price
// a night, as paying again divides it (the order's total as it is paid, 0 when it has none, over
// rooms × nights, no room or no night counted as one), when the total divides; otherwise (or when
// rooms × nights pass the ceiling) the total itself, as the payment screen shows it, since a
// truncated price would not add up to it. A total past the ceiling is shown as written, never
// divided into a smaller price.
std::string stayLine(const PCMHotelDOrderModel& order, long rooms, long nights,
                     const std::function<std::string(long)>& byTheNight) {
    const std::string shown = shownTotal(order.totalAmount);
    const long total = Routes::hotelOrderTotal(order.totalAmount).value_or(0);
    const auto divisor = Amounts::product(std::max(1L, rooms), std::max(1L, nights), 1);
    if (shown == std::to_string(total) && divisor && total % *divisor == 0) return byTheNight(total / *divisor);
    return HotelNewPayViewController::wholeStayLine(shown, rooms, nights);
}

// A layer over the key window: grey (76) at `alpha`, or the given colour, closing on a tap.
std::shared_ptr<pf::View> keyWindowLayer(const pf::Color& color, double alpha, std::function<void()> onTap) {
    auto window = pf::Window::keyWindow();
    auto layer = std::make_shared<pf::View>(window ? window->bounds() : pf::Screen::main().bounds());
    layer->backgroundColor = color;
    layer->alpha = alpha;
    layer->accessibilityLabel = "关闭";
    layer->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([onTap](pf::GestureRecognizer&) {
        if (onTap) onTap();
    }));
    if (window) window->addSubview(layer);
    return layer;
}

}  // namespace

HotelOrderDetailViewController::HotelOrderDetailViewController() {
    edgesForExtendedLayout = pf::RectEdge::None;
    automaticallyAdjustsScrollViewInsets = false;
}

HotelOrderDetailViewController::~HotelOrderDetailViewController() {
    // The pop-ups on the key window go with the screen.
    if (detailfareCover_) detailfareCover_->removeFromSuperview();
    for (const auto& weak : {cover_, buttonView_, coverView_}) {
        if (auto view = weak.lock()) view->removeFromSuperview();
    }
    if (auto view = hotelRoomDetailView_.lock()) view->removeFromSuperview();
}

void HotelOrderDetailViewController::setModel(std::shared_ptr<PCMOrderListModel> item) {
    if (item) setTitle(item->productName);
    listMode_ = std::move(item);
    resquestHotelOrder();
}

double HotelOrderDetailViewController::barHeight() const { return detailScreenWidth() / 320 * 45; }

bool HotelOrderDetailViewController::unpaid() const { return bookModel_ && bookModel_->status == "1"; }

// ---- Loading ----

void HotelOrderDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    pf::Analytics::shared().event(kAnalyticsEvent);
    auto home = pf::Button::create();
    home->setFrame(pf::Rect(0, 0, 31, 43));
    home->setImage(pf::Image::named("shouye"), pf::ControlState::Normal);
    home->setImage(pf::Image::named("shouye"), pf::ControlState::Highlighted);
    home->accessibilityIdentifier = "shouye";
    home->addTarget(sharedSelf(this), &HotelOrderDetailViewController::backHomePage, pf::ControlEvents::TouchUpInside);
    navigationItem()->setRightBarButtonItem(pf::BarButtonItem::withCustomView(home));
}

void HotelOrderDetailViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

void HotelOrderDetailViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // Going back (this screen leaves its stack): the screen that opened it for a result gets
    // this order's number.
    if (handBack_ && isMovingFromParentViewController()) handBack_(code_);
}

void HotelOrderDetailViewController::resquestHotelOrder() {
    ViewLoading::beginLoading(view());
    auto hotel = listMode_ && listMode_->hotelbean ? listMode_->hotelbean : std::make_shared<TroubleModel>();
    std::weak_ptr<HotelOrderDetailViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::hotelDWithMemberId(hotel->hotelCode, code_, hotel->roomCode, [weak](const ServiceReply& reply) {
        if (auto self = weak.lock()) self->orderAnswered(reply);
    }));
}

void HotelOrderDetailViewController::orderAnswered(const ServiceReply& reply) {
    ViewLoading::endLoading(view());
    if (reply.failed() || reply.code.empty()) return;
    if (!reply.accepted()) {
        if (!reply.message.empty()) customAlert(reply.message);
        return;
    }
    const pf::Value& stay = reply.data["stayInfoEntity"];
    dMode_ = PCMHotelDOrderModel::fromDictionary(stay);
    if (!dMode_) dMode_ = std::make_shared<PCMHotelDOrderModel>();
    bookModel_ = dMode_->bookingEntity ? dMode_->bookingEntity : std::make_shared<PCMHotelDOrderBookModel>();
    if (!DisplayHelpers::isEmptyValue(stay["hotelbean"])) hotelModel_ = HotelModel::fromDictionary(stay["hotelbean"]);
    similarCityModel_ = HotelSimilarCityModel::orderSummary(stay);
    initSubViews();
    if (unpaid()) initBottomView();
    tableView_->reloadData();
    const std::string status = listMode_ ? listMode_->orderStatus : "";
    if ((status == "6" || status == "19") && !bookModel_->failDesc.empty()) {
        showAlertViewWithTitle("", bookModel_->failDesc, {}, "我知道了", nullptr);
    }
}

void HotelOrderDetailViewController::initSubViews() {
    const double w = detailScreenWidth();
    const double h = pf::Screen::main().bounds().size.height;
    if (!tableView_) {
        tableView_ = std::make_shared<pf::TableView>(pf::Rect(), pf::TableViewStyle::Plain);
        auto self = sharedSelf(this);
        tableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
        tableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
        tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
        tableView_->setTableFooterView(std::make_shared<pf::View>());
        auto header = std::make_shared<pf::View>(pf::Rect(0, 0, w, 10));
        header->backgroundColor = pf::Color::rgb255(240, 240, 240);
        tableView_->setTableHeaderView(header);
        view()->addSubview(tableView_);
    }
    tableView_->setFrame(pf::Rect(0, 0, w, h - 64 - (unpaid() ? barHeight() : 0)));
}

// ---- Rows ----

long HotelOrderDetailViewController::nights() const {
    if (!similarCityModel_) return 0;
    return compareDateFrom(similarCityModel_->checkin, similarCityModel_->checkout);
}

std::shared_ptr<HotelDetailRoomModel> HotelOrderDetailViewController::firstRoom() const {
    if (!hotelModel_) return nullptr;
    return HotelDetailRoomModel::fromDictionary(hotelModel_->roomList[size_t(0)]);
}

std::shared_ptr<HotelPolicyModel> HotelOrderDetailViewController::firstPlan() const {
    auto room = firstRoom();
    if (!room || room->pricePolicyList.empty()) return nullptr;
    return room->pricePolicyList.front();
}

std::string HotelOrderDetailViewController::breakfastText() const {
    auto plan = firstPlan();
    if (!plan || plan->roomBreakfast.empty()) return "无早餐";
    const std::string first = pf::components(plan->roomBreakfast, ";").front();
    if (pf::hasPrefix(first, "无")) return "无早餐";
    return pf::hasSuffix(first, "早餐") ? first : first + "早餐";
}

std::string HotelOrderDetailViewController::guestText() const {
    std::vector<std::string> names;
    if (dMode_) {
        for (const auto& guest : dMode_->guestes) names.push_back(guest ? guest->chinesName : "");
    }
    std::string joined = pf::join(names, ",");
    if (joined.empty() || joined == "<null>") return similarCityModel_ ? similarCityModel_->guestName : "";
    return joined;
}

std::shared_ptr<pf::TableViewCell> HotelOrderDetailViewController::cellForRowAtIndexPath(
    pf::TableView&, const pf::IndexPath& indexPath) {
    auto self = sharedSelf(this);
    const auto& summary = *similarCityModel_;
    if (indexPath.row == 0) {
        auto cell = PCMStateTableViewCell::createStateTableCell();
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        cell->setDelegate(std::static_pointer_cast<PCMStateTableViewCellDelegate>(self));
        cell->paymoneyLabel->setText("￥" + leftToPay(*dMode_));
        const bool prepaid = listMode_ && listMode_->hotelbean && listMode_->hotelbean->prepayYN == "Y";
        cell->methodOfPayment->setText(prepaid ? "在线支付" : "到店支付");
        cell->stateLabel->setText(HotelSimilarCityModel::orderStatusText(summary.orderStatus));
        cell->setOrderState(summary.orderStatus);
        if (bookModel_->prepayYN == "Y" && pf::hasPrefix(code_, "THCT") &&
            (summary.orderStatus == "2" || summary.orderStatus == "3")) {
            cell->cancleBtn->setEnabled(false);
            cell->cancleBtn->backgroundColor = pf::Color::rgb255(189, 189, 189);
        }
        return cell;
    }
    if (indexPath.row == 1) {
        auto cell = PCMHotailInfoTableViewCell::createHotailInfoTableViewCell();
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        cell->setDelegate(std::static_pointer_cast<HotailInfoDelegate>(self));
        cell->hotailNameLabel->setText(summary.hotelName);
        cell->hotailDesLabel->setText("地址:" + summary.hotelAddress);
        cell->hotelTelBtn->setEnabled(!summary.hotelTel.empty());
        return cell;
    }
    if (indexPath.row == 2) {
        auto cell = PCMHotailDInfoTableViewCell::createHotailDInfoTableViewCell();
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        cell->setDelegate(std::static_pointer_cast<PCMHotailDInfoCellDelegate>(self));
        cell->roomTitleLable->setText(summary.roomName);
        auto monthDay = [](const std::string& time) {
            auto parts = pf::components(backdateWithRange(5, time), "-");
            const std::string month = parts.size() > 0 && !parts[0].empty() ? parts[0] : " ";
            const std::string day = parts.size() > 1 && !parts[1].empty() ? parts[1] : " ";
            return std::pair{month, day};
        };
        auto [inMonth, inDay] = monthDay(summary.checkin);
        auto [outMonth, outDay] = monthDay(summary.checkout);
        cell->hotailDateLable->setText(inMonth + "月" + inDay + "日-" + outMonth + "月" + outDay + "日");
        cell->room_number->setText(pf::format("共%ld晚  %s间", nights(), summary.roomQuantity.c_str()));
        auto room = firstRoom();
        const std::string bed = room ? room->bed : "";
        cell->bedTypeLabel->setText(bed);
        cell->setBed(bed);
        cell->haveBreakFast->setText(breakfastText());
        cell->kuandaiType->setText(returnAdslWith(room ? room->adsl : ""));
        cell->hotailPerson->setText(guestText());
        cell->contactPersonLabel->setText(summary.bookingMan + "  " + summary.bookingMobile);
        return cell;
    }
    auto cell = PCMHotailTicketTableViewCell::createHotailTicketTableViewCell();
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->hotailSureLabel->setText(summary.serialId);
    return cell;
}

double HotelOrderDetailViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    const double w = detailScreenWidth();
    const auto& metrics = pf::TextMetrics::current();
    switch (indexPath.row) {
        case 0: return 2 * detailLineHeight(13) + 100;
        case 1: {
            const std::string address = "地址:" + (similarCityModel_ ? similarCityModel_->hotelAddress : "");
            return w * 35 / 320 + 63 + detailLineHeight(14) + metrics.measure(address, detailFont(13), w - 20).height;
        }
        case 2: {
            const double guests = std::min(metrics.measure(guestText(), detailFont(13), w - w * 153 / 320 - 10).height,
                                           1000.0);
            return 4 * detailLineHeight(13) + 71 + w / 320 * 40 + guests;
        }
        default: return w / 320 * 40 * 3 + 22;
    }
}

// ---- Helpers ----

long HotelOrderDetailViewController::compareDateFrom(const std::string& from, const std::string& to) {
    auto a = pf::DateFormatter::parse(pf::replaceAll(from, "/", "-"), "yyyy-MM-dd HH:mm:ss");
    auto b = pf::DateFormatter::parse(pf::replaceAll(to, "/", "-"), "yyyy-MM-dd HH:mm:ss");
    if (!a || !b) return 0;
    return pf::Calendar::current().wholeDaysBetween(*a, *b);
}

std::string HotelOrderDetailViewController::backdateWithRange(size_t index, const std::string& text) {
    std::string rest = pf::substringFrom(text, index);
    const auto space = rest.find(' ');
    return space == std::string::npos ? rest : rest.substr(0, space);
}

std::string HotelOrderDetailViewController::fitleDateWithString(const std::string& text) {
    auto date = pf::DateFormatter::parse(text, "yyyy-MM-dd");
    return date ? pf::DateFormatter::format(*date, "yyyy-MM-dd") : std::string();
}

std::string HotelOrderDetailViewController::returnAdslWith(const std::string& code) {
    switch (Amounts::leadingInteger(code)) {
        case 1: return "有（全免）";
        case 2: return "有（全收）";
        case 3: return "有（部免）";
        case 4: return "有（部收）";
        case 5: return "免费有线宽带";
        case 6: return "收费有线宽带";
        case 7: return "免费无线宽带";
        case 8: return "收费无线宽带";
        default: return "无宽带";
    }
}

std::vector<std::string> HotelOrderDetailViewController::telephoneNumbers(const std::string& hotelTel) {
    std::vector<std::string> numbers;
    if (hotelTel.empty()) return numbers;
    const size_t length = pf::utf16Length(hotelTel);
    const std::string first = pf::substringTo(hotelTel, 12);
    numbers.push_back(first);
    if (length > 12) {
        const std::string area = pf::components(first, "-").front();
        numbers.push_back(area + "-" + pf::substringFrom(hotelTel, length - 8));
    }
    return numbers;
}

// ---- Cancelling ----

void HotelOrderDetailViewController::hotailBtnClik(pf::Button&) {
    if (listMode_ && listMode_->orderStatus == "8") {
        showAlertViewWithTitle(kCancelTitle, "该订单已取消", {}, "确定", nullptr);
        return;
    }
    std::weak_ptr<HotelOrderDetailViewController> weak = sharedSelf(this);
    showAlertViewWithTitle(kCancelTitle, "确认取消此订单?", {"确定"}, "取消", [weak](long index) {
        auto self = weak.lock();
        if (self && index == 1) self->cancelConfirmed();
    });
}

void HotelOrderDetailViewController::cancelConfirmed() {
    if (dMode_ && dMode_->prePayStatus == "Y") {
        const std::string now = pf::DateFormatter::format(pf::Clock::now(), "yyyy-MM-dd HH:mm:ss");
        // An arrival that does not read counts as within the 48 hours.
        if (std::labs(compareDateFrom(dMode_->arrival, now)) < 2) {
            showAlertViewWithTitle(kCancelTitle, "48小时以内无法取消订单", {}, "确定", nullptr);
            return;
        }
    }
    if (listMode_) cancelOrder(listMode_);
}

void HotelOrderDetailViewController::cancelOrder(const std::shared_ptr<PCMOrderListModel>& item) {
    pf::Analytics::shared().event("hotelOfHte/deleteOrder");
    auto order = PCMNWE::HotelOrderCancellation::of(*item);
    order.mobile = similarCityModel_ ? similarCityModel_->bookingMobile : "";
    std::weak_ptr<HotelOrderDetailViewController> weak = sharedSelf(this);
    // What the order does not say is left out.
    requests().add(PCMNWE::cancelHotelOrder(order, PCMNWE::EmptyValues::LeftOut, [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || reply.failed() || reply.code.empty()) return;
        if (reply.accepted()) {
            NoticeCommon::showStatusBarSuccessStr("订单取消成功");
            self->backToList();
        } else if (reply.code == "1010") {
            self->backToList();
        } else {
            self->customAlert(reply.message);
        }
    }));
}

void HotelOrderDetailViewController::backToList() {
    // The lists refresh from now on; the lowest of this stack is shown, else a new one.
    pf::NotificationCenter::defaultCenter().post(kHotelOrderCancelledNotification);
    if (!navigationController() || Router::popToReturnPoint(*this, {Routes::kReturnHotelOrderList})) return;
    Router::push(*this, Routes::kHotelOrderList, {});
}

// ---- Payment bar and price breakdown ----

void HotelOrderDetailViewController::initBottomView() {
    const double w = detailScreenWidth(), b = barHeight();
    const double h = pf::Screen::main().bounds().size.height;
    auto bar = std::make_shared<pf::View>(pf::Rect(0, h - b - 64, w, b));
    bar->backgroundColor = pf::Color::rgb255(237, 239, 240);
    view()->addSubview(bar);
    bottomView_ = bar;

    const pf::Color red = pf::Color::rgb255(253, 55, 96);
    priceBtn_ = pf::Button::create();
    priceBtn_->backgroundColor = pf::Color::clear();
    priceBtn_->accessibilityIdentifier = "hotelOrderPayAmount";
    priceBtn_->setFrame(pf::Rect(0, 5, w * 0.5 - 60, b - 10));
    // What 去支付 pays, as the status row and the fee pop-up show it.
    const std::string price = "￥" + leftToPay(*dMode_);
    pf::AttributedString title(price, detailTextStyle(detailFont(26), red));
    title.addFont(detailFont(15), pf::Range{0, 1});
    priceBtn_->setAttributedTitle(title, pf::ControlState::Normal);
    bar->addSubview(priceBtn_);

    auto toggle = CSOneButton::create(pf::Rect(priceBtn_->frame().maxX() + 20, 5, 50, b - 10));
    toggle->setImage(pf::Image::named("arrowup"), pf::ControlState::Normal);
    toggle->setImage(pf::Image::named("arrowdown"), pf::ControlState::Selected);
    toggle->imageView()->contentMode = pf::ContentMode::Center;
    toggle->setTitle("明细", pf::ControlState::Normal);
    toggle->titleLabel()->setFont(detailFont(15));
    toggle->setTitleColor(red, pf::ControlState::Normal);
    toggle->backgroundColor = pf::Color::clear();
    toggle->addTarget(sharedSelf(this), &HotelOrderDetailViewController::showPriceDetail,
                      pf::ControlEvents::TouchUpInside);
    bar->addSubview(toggle);
    displayPriceDetailBtn_ = toggle;

    auto pay = pf::Button::create();
    pay->setFrame(pf::Rect(w - w / 3 - 20, 7, w / 3, b - 14));
    pay->backgroundColor = red;
    pay->layer().cornerRadius = 3;
    pay->clipsToBounds = true;
    pay->setTitle(kPayTitle, pf::ControlState::Normal);
    pay->titleLabel()->setFont(pf::Font::boldSystem(15.5 + DisplayHelpers::fontStepForScreen()));
    pay->addTarget(sharedSelf(this), &HotelOrderDetailViewController::payBtn_click, pf::ControlEvents::TouchUpInside);
    bar->addSubview(pay);
}

std::vector<std::pair<std::string, std::string>> HotelOrderDetailViewController::priceLines() const {
    std::vector<std::pair<std::string, std::string>> lines;
    if (!dMode_ || !similarCityModel_) return lines;
    const long rooms = Amounts::leadingInteger(similarCityModel_->roomQuantity);
    const long stay = nights();
    lines.emplace_back(similarCityModel_->roomName, stayLine(*dMode_, rooms, stay, [&](long price) {
                           return pf::format("¥%ld*%s间*%ld晚", price, similarCityModel_->roomQuantity.c_str(), stay);
                       }));
    const long coupon = couponCut(*dMode_);
    if (coupon > 0) lines.emplace_back("代金券", pf::format("-￥%ld", coupon));
    const long points = pointsCut(*dMode_);
    if (points != 0) lines.emplace_back("积分", pf::format("-￥%ld", points));
    return lines;
}

void HotelOrderDetailViewController::showPriceDetail() {
    auto toggle = displayPriceDetailBtn_.lock();
    const double w = detailScreenWidth(), b = barHeight();
    const double viewHeight = view()->bounds().height();
    if (dimBtn_) {
        if (myflightcell_) {
            auto panel = myflightcell_;
            std::weak_ptr<HotelOrderDetailViewController> weak = sharedSelf(this);
            pf::animate(0.5, [panel, w, b, viewHeight] { panel->setFrame(pf::Rect(0, viewHeight - b, w, 0)); },
                        [weak](bool) {
                            if (auto self = weak.lock()) self->removeDimBtn();
                        });
        } else {
            removeDimBtn();
        }
        if (toggle) toggle->setImage(pf::Image::named("home_arrow_top"), pf::ControlState::Normal);
        return;
    }
    creatDimBtn();
    auto lines = priceLines();
    std::vector<std::string> titles, contents;
    for (const auto& [title, amount] : lines) {
        titles.push_back(title);
        contents.push_back(amount);
    }
    auto panel = NewFlightPriceDetail::create(pf::Rect(0, viewHeight - b, w, 0));
    panel->setTitleArray(titles);
    panel->setContentArray(contents);
    panel->reloadData();
    myflightcell_ = panel;
    dimBtn_->addSubview(panel);
    view()->addSubview(dimBtn_);
    const double height = double(lines.size()) * NewFlightPriceDetail::kRowHeight;
    const double dimHeight = dimBtn_->frame().height();
    pf::animate(0.5, [panel, w, height, dimHeight] { panel->setFrame(pf::Rect(0, dimHeight - height, w, height)); });
    if (toggle) toggle->setImage(pf::Image::named("home_arrow_bottom"), pf::ControlState::Normal);
}

void HotelOrderDetailViewController::creatDimBtn() {
    dimBtn_ = pf::Button::create();
    dimBtn_->setFrame(pf::Rect(0, 0, detailScreenWidth(), view()->bounds().height() - barHeight()));
    dimBtn_->backgroundColor = pf::Color::rgb255(100, 100, 100, 0.5);
    dimBtn_->accessibilityLabel = "关闭";
    dimBtn_->addTarget(sharedSelf(this), &HotelOrderDetailViewController::removeDimBtn, pf::ControlEvents::TouchUpInside);
}

void HotelOrderDetailViewController::removeDimBtn() {
    if (dimBtn_) dimBtn_->removeFromSuperview();
    dimBtn_.reset();
    myflightcell_.reset();
    if (auto toggle = displayPriceDetailBtn_.lock()) {
        toggle->setImage(pf::Image::named("home_arrow_top"), pf::ControlState::Normal);
    }
}

void HotelOrderDetailViewController::touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) {
    if (dimBtn_) removeDimBtn();
    BaseViewController::touchesBegan(touches);
}

// ---- Paying again ----

void HotelOrderDetailViewController::payBtn_click() {
    if (!similarCityModel_ || !dMode_) return;
    const auto& summary = *similarCityModel_;
    // What it shows is what it pays: the total as it is paid, the cuts and the rooms by their
    // integer value (no room counts as one: nothing divides by zero). A total that is not above 0
    // (or none), or rooms past the ceiling, open no payment (no payment of 0, nor one showing a
    // count never sent): the payment's own failure text says so.
    const long rooms = Routes::hotelOrderRooms(summary.roomQuantity);
    const long stay = std::max(1L, nights());
    const auto total = Routes::hotelOrderTotal(dMode_->totalAmount);
    if (!total || *total <= 0 || rooms > Amounts::kCeiling) {
        return customAlert(HotelNewPayViewController::kPaymentProblem);
    }
    auto dayOf = [](const std::string& time) { return pf::replaceAll(backdateWithRange(0, time), "/", "-"); };
    Router::push(*this, Routes::kHotelPay,
                 {.hotelName = summary.hotelName,
                  .hotelCode = listMode_ && listMode_->hotelbean ? listMode_->hotelbean->hotelCode : "",
                  .orderNum = pf::replaceAll(summary.serialId, "TH", ""),
                  .getScore = dMode_->getScore,
                  .prodType = "2",
                  .roomType = summary.roomName,
                  .roomName = summary.roomName,
                  .inDate = dayOf(summary.checkin),
                  .outDate = dayOf(summary.checkout),
                  .nights = stay,
                  .roomNum = rooms,
                  .roomPrice = *total / rooms / stay,
                  .travellCardPrice = pointsCut(*dMode_),
                  .redPacketPrice = couponCut(*dMode_),
                  .total = *total});
}

// ---- Fee pop-up ----

void HotelOrderDetailViewController::detailFareDelegateClick() { createFareWithName("费用明细"); }

void HotelOrderDetailViewController::daydetailFareDelegateClick() { createFareWithName("每日明细"); }

void HotelOrderDetailViewController::createFareWithName(const std::string& name) {
    if (detailfareCover_ || !dMode_ || !similarCityModel_) return;
    std::weak_ptr<HotelOrderDetailViewController> weak = sharedSelf(this);
    detailfareCover_ = keyWindowLayer(pf::Color::black().withAlpha(0.85), 1, [weak] {
        if (auto self = weak.lock()) self->removeDetailFareCoverView();
    });
    const pf::Rect bounds = view()->bounds();
    auto fare = TipDetailFareVIew::newTipDetailFareVIew();
    fare->setFrame(pf::Rect(0, bounds.height() * 0.15, bounds.width(), bounds.height() * 0.4));
    detailfareCover_->addSubview(fare);
    const auto& summary = *similarCityModel_;
    fare->fareNameLabel()->setText(name);
    fare->dateTimeLabel()->setText(pf::replaceAll(fitleDateWithString(backdateWithRange(0, summary.checkin)), "/", "-"));
    const std::string breakfast = bookModel_ ? bookModel_->breakfast : "";
    fare->haveBreakfast()->setText(breakfast == "0"   ? "不含早"
                                 : breakfast == "1" ? "单早"
                                 : breakfast == "2" ? "双早"
                                                    : breakfast);
    const long points = pointsCut(*dMode_);
    const long coupon = couponCut(*dMode_);
    fare->jifenLabel()->setText("积分抵扣");
    fare->costJiFenLabel()->setText(pf::format("-￥%ld元", points));
    fare->couponLabel()->setText("代金券抵扣");
    fare->costCouponLabel()->setText(pf::format("-￥%ld元", coupon));
    const long rooms = Amounts::leadingInteger(summary.roomQuantity);
    const long stay = nights();
    fare->roomPriceLabel()->setText("￥" + shownTotal(dMode_->totalAmount));
    fare->totalPriceLabel()->setText(stayLine(*dMode_, rooms, stay, [&](long price) {
        return pf::format("￥%ldx%ld间x%ld晚", price, rooms, stay);
    }));
    fare->payTotalPriceLabel()->setText("￥" + leftToPay(*dMode_));
    if (points == 0 && coupon == 0) {
        fare->setViewTopHeight(0);
        fare->setViewHeight(0);
        fare->youHuiView()->hidden = true;
    }
    fare->setNeedsLayout();
}

void HotelOrderDetailViewController::removeDetailFareCoverView() {
    auto layer = detailfareCover_;
    if (!layer) return;
    std::weak_ptr<HotelOrderDetailViewController> weak = sharedSelf(this);
    pf::animate(0.2, [layer] { layer->alpha = 0.1; }, [weak, layer](bool) {
        layer->removeFromSuperview();
        if (auto self = weak.lock(); self && self->detailfareCover_ == layer) self->detailfareCover_.reset();
    });
}

// ---- Telephone sheet ----

void HotelOrderDetailViewController::callPhoneClick() { addCoverView(); }

void HotelOrderDetailViewController::addCoverView() {
    if (!similarCityModel_ || similarCityModel_->hotelTel.empty() || cover_.lock()) return;
    std::weak_ptr<HotelOrderDetailViewController> weak = sharedSelf(this);
    cover_ = keyWindowLayer(pf::Color::rgb255(76, 76, 76), 0.8, [weak] {
        if (auto self = weak.lock()) self->removeCoverView();
    });
    const auto numbers = telephoneNumbers(similarCityModel_->hotelTel);
    const double n = double(numbers.size());
    auto window = pf::Window::keyWindow();
    const double windowHeight = window ? window->bounds().height() : pf::Screen::main().bounds().size.height;
    const double w = detailScreenWidth();
    auto sheet = std::make_shared<pf::View>(pf::Rect(60, (windowHeight - (n * 50 + 50)) / 2, w - 120, n * 50 + 50));
    sheet->backgroundColor = pf::Color::white();
    sheet->layer().cornerRadius = 8;
    sheet->clipsToBounds = true;
    const pf::Color grey = pf::Color::rgb255(76, 76, 76);
    auto self = sharedSelf(this);
    for (size_t i = 0; i < numbers.size(); ++i) {
        auto button = pf::Button::create();
        button->setFrame(pf::Rect(0, double(i) * 50, sheet->bounds().width(), 50));
        button->tag = long(100 + i);
        button->setTitle(numbers[i], pf::ControlState::Normal);
        button->setImage(pf::Image::named("telephone"), pf::ControlState::Normal);
        button->setTitleColor(grey, pf::ControlState::Normal);
        button->imageEdgeInsets = pf::EdgeInsets{0, 0, 0, 10};
        button->addTarget(self, &HotelOrderDetailViewController::telephoneClick, pf::ControlEvents::TouchUpInside);
        sheet->addSubview(button);
        auto line = std::make_shared<pf::View>(pf::Rect(0, button->frame().maxY() - 1, sheet->bounds().width(), 1));
        line->backgroundColor = pf::Color::rgb255(217, 217, 217);
        sheet->addSubview(line);
    }
    auto cancel = pf::Button::create();
    cancel->setFrame(pf::Rect(0, n * 50, sheet->bounds().width(), 50));
    cancel->setTitle("取消", pf::ControlState::Normal);
    cancel->setTitleColor(grey, pf::ControlState::Normal);
    cancel->addTarget(self, &HotelOrderDetailViewController::cancelClick, pf::ControlEvents::TouchUpInside);
    sheet->addSubview(cancel);
    if (window) window->addSubview(sheet);
    buttonView_ = sheet;
}

void HotelOrderDetailViewController::telephoneClick(pf::Button& button) {
    pf::Application::shared().openURL("tel://" + button.titleForState(pf::ControlState::Normal));
    removeCoverView();
}

void HotelOrderDetailViewController::cancelClick() { removeCoverView(); }

void HotelOrderDetailViewController::removeCoverView() {
    if (auto sheet = buttonView_.lock()) sheet->removeFromSuperview();
    if (auto layer = cover_.lock()) layer->removeFromSuperview();
    buttonView_.reset();
    cover_.reset();
}

// ---- Map and room pop-up ----

void HotelOrderDetailViewController::sourceLineClick() {
    auto map = std::make_shared<HotelMapViewController>();
    std::vector<std::shared_ptr<HotelModel>> hotels;
    if (hotelModel_) hotels.push_back(hotelModel_);
    map->setHotelList(std::move(hotels));
    map->setIsFromHotelDetailViewController(true);
    if (auto nav = navigationController()) nav->pushViewController(map, true);
}

void HotelOrderDetailViewController::showRoomDetial() {
    if (coverView_.lock()) return;
    std::weak_ptr<HotelOrderDetailViewController> weak = sharedSelf(this);
    coverView_ = keyWindowLayer(pf::Color::rgb255(76, 76, 76), 0.8, [weak] {
        if (auto self = weak.lock()) self->reomveCoverFromSuperView();
    });
    auto window = pf::Window::keyWindow();
    const pf::Rect bounds = window ? window->bounds() : pf::Screen::main().bounds();
    auto card = HotelRoomDetailView::create(HotelRoomDetailView::cardFrame(bounds.size));
    card->setDelegate(std::static_pointer_cast<HotelRoomDetailViewDelegate>(sharedSelf(this)));
    const double now = pf::Clock::now();
    card->setIdate(GlobalUtils::stringWithDate(now));
    card->setOdate(GlobalUtils::stringWithDate(pf::Calendar::current().addDays(now, 1)));
    card->setRow(2);
    card->setHotelModel(hotelModel_);
    auto room = firstRoom();
    card->setRoomModel(room);
    card->setPolicyModel(firstPlan());
    card->makeRoomDetailPage();
    if (room) card->label()->setText(HotelRoomDetailView::titleOfRoom(*room));
    card->layer().cornerRadius = 8;
    card->clipsToBounds = true;
    if (window) window->addSubview(card);
    hotelRoomDetailView_ = card;
}

void HotelOrderDetailViewController::notificationRemoveCoverView() {
    if (auto layer = coverView_.lock()) layer->removeFromSuperview();
    coverView_.reset();
}

void HotelOrderDetailViewController::reomveCoverFromSuperView() {
    if (auto card = hotelRoomDetailView_.lock()) card->removeFromSuperview();
    hotelRoomDetailView_.reset();
    notificationRemoveCoverView();
}

// ---- Home ----

void HotelOrderDetailViewController::backHomePage() {
    Router::perform(Routes::kReturnToContainer, {.state = RootMenu::kHome}, sharedSelf(this));
}
