#include "flight/pay/InlandConfirmOrderViewController.h"

#include <cmath>

#include "base/Router.h"
#include "base/Routes.h"
#include "core/Amounts.h"
#include "core/booking/TravellerModel.h"
#include "core/DisplayHelpers.h"
#include "core/orders/PCMFlightOrderModel.h"
#include "core/orders/PCMNWE+Orders.h"
#include "core/SharedSelf.h"
#include "flight/TRPaySuccessViewController.h"
#include "flight/order/FlightOrderPricing.h"
#include "core/booking/RedPacketOrderModel.h"
#include "flight/pay/InlandTickeInfoHeaderView.h"
#include "flight/pay/InlandTicketDetailInfo.h"
#include "flight/pay/InlandTicketPriceCell.h"
#include "flight/search/NewFlightModel.h"
#include "flight/search/ProductOffersModel.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Analytics.h"
#include "widgets/FeeLines.h"
#include "widgets/ProgressOverlayPCM.h"

InlandConfirmOrderViewController::InlandConfirmOrderViewController() = default;

InlandConfirmOrderViewController::~InlandConfirmOrderViewController() = default;

std::weak_ptr<InlandConfirmOrderViewController> InlandConfirmOrderViewController::weakPage() {
    return weakSelf(this);
}

// ---- Loading ----

void InlandConfirmOrderViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(kTitle);
    loadHeadTableView();
    auto self = sharedSelf(this);
    const pf::Size screen = pf::Screen::main().bounds().size;
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64),
                                                 pf::TableViewStyle::Grouped);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->bounces = false;
    tableView_->backgroundColor = pf::Color::rgb255(239, 239, 244);
    tableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    tableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    view()->addSubview(tableView_);

    auto back = pf::Button::create();
    back->setFrame(pf::Rect(0, 0, 20, 20));
    back->setImage(pf::Image::named("home_arrow_right"), pf::ControlState::Normal);
    back->accessibilityLabel = "返回";
    back->addTarget(self, &InlandConfirmOrderViewController::backClick, pf::ControlEvents::TouchUpInside);
    // An order with nothing on it to pay is opened without a way back.
    navigationItem()->setLeftBarButtonItem(
        navigationItem()->hidesBackButton() ? nullptr : pf::BarButtonItem::withCustomView(back));

    PaymentFlow::Config pay;
    pay.prodType = "1";
    pay.busyWhileOrdering = true;
    pay.waitsForBalance = true;
    pay.negativeBalanceReadsSaved = true;
    std::weak_ptr<InlandConfirmOrderViewController> weak = weakPage();
    pay.paid = [](const PaymentFlow::Paid&) { pf::Analytics::shared().event("flight_pay_success"); };
    pay.confirmed = [weak](const PaymentFlow::Paid& paid) {
        if (auto page = weak.lock()) page->openSuccessPage(paid.points);
    };
    pay.askPaid = [weak](std::function<void(bool)> answer) {
        auto page = weak.lock();
        return PCMNWE::flightOrderInfoWithOorderNum(page ? page->orderNum : "", [answer](const ServiceReply& reply) {
            auto order = reply.accepted() ? reply.record<PCMFlightOrderModel>() : nullptr;
            answer(order && order->isPaid());
        });
    };
    payment_ = std::make_shared<PaymentFlow>(*this, std::move(pay));
    payKinds_ = PaymentFlow::kinds();
    payment_->loadBalance();
    paySuccess_ = false;
    selectPayType_ = 0;
}

void InlandConfirmOrderViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    payment_->refreshSecurityDetails();
    payment_->setListening(true);
}

void InlandConfirmOrderViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    ProgressOverlayPCM::hideHUDPCM();
    // The WeChat result is heard only while the page is on screen.
    if (payment_) payment_->setListening(false);
}

FeeLines InlandConfirmOrderViewController::feeLines() const {
    return heldToWhatIsPaid(pushFromPCM ? FeeLines{headTitleArray, headContentArray} : ownFeeLines(),
                            {.paid = totalPrices, .orderTotal = orderTotal, .staffCut = emplayerMemberCutMoney});
}

FeeLines InlandConfirmOrderViewController::ownFeeLines() const {
    FeeLines lines;
    auto add = [&lines](const std::string& title, const std::string& content) { lines.add(title, content); };
    const unsigned long adults = adultArray.size();
    const unsigned long children = childrenArray.size();
    auto fare = [](const std::shared_ptr<ProductOffersModel>& product, bool adult) {
        if (!product) return 0.0;
        if (adult) return product->adultFare ? product->adultFare->farePrice : 0.0;
        return product->childFare ? product->childFare->farePrice : 0.0;
    };
    add("成人票", pf::format("￥%.0f * %lu", fare(oneProduct, true), adults));
    if (children > 0) add("儿童票", pf::format("￥%.0f * %lu", fare(oneProduct, false), children));
    if (isRoundTrip) {
        add("成人票(返程)", pf::format("￥%0.f * %lu", fare(roundProduct, true), adults));
        if (children > 0) add("儿童票(返程)", pf::format("￥%0.f * %lu", fare(roundProduct, false), children));
    }
    double taxes = 0;
    if (oneProduct && oneProduct->adultFare) {
        taxes = oneProduct->adultFare->airportTax + oneProduct->adultFare->fuelSurcharge;
    }
    add("民航发展基金", pf::format("￥%lu * %lu", (unsigned long)std::trunc(taxes), isRoundTrip ? adults * 2 : adults));
    if (!yiWaiXianStr.empty()) {
        const unsigned long travellers = adults + children;
        unsigned long count = 0;
        if (!isRoundTrip) {
            if (!FlightOrderPricing::isOutsideSupplied(oneSegmentModel)) count = travellers;
        } else {
            const int booked = int(FlightOrderPricing::isOutsideSupplied(oneSegmentModel)) +
                               int(FlightOrderPricing::isOutsideSupplied(roundSegmentModel));
            count = booked == 0 ? travellers * 2 : booked == 1 ? travellers : 0;
        }
        if (count > 0) add("意外险", pf::format("￥%d * %lu", 30, count));
    }
    if (!usedRedPackMutArr.empty() && usedRedPackMutArr.back() &&
        Amounts::integerValue(usedRedPackMutArr.back()->quotAmount) >= 1) {
        add("代金券", "-￥" + usedRedPackMutArr.back()->quotAmount);
    }
    const long points = Amounts::integerValue(vipScreStr);
    if (points >= 500) add("积分", pf::format("-￥%.0f", double(points / 500)));
    if (emplayerMemberCutMoney > 0) add("员工特权", pf::format("-￥%ld", emplayerMemberCutMoney));
    return lines;
}

void InlandConfirmOrderViewController::loadHeadTableView() {
    const FeeLines lines = feeLines();
    const double width = pf::Screen::main().bounds().size.width;
    ticketInfoHeaderView_ = std::make_shared<InlandTickeInfoHeaderView>(pf::Rect{0, 0, width, InlandTickeInfoHeaderView::kHeight});
    ticketInfoHeaderView_->titleArrayHeader = lines.titles;
    ticketInfoHeaderView_->contentArrayHeader = lines.contents;
    ticketInfoHeaderView_->adultArrayM = adultArray;
    ticketInfoHeaderView_->childArrayM = childrenArray;
    ticketInfoHeaderView_->roundTrip = isRoundTrip;
    ticketInfoHeaderView_->contactPhone = contactPhoneNum;
    ticketInfoHeaderView_->fCount = long(lines.titles.size());
    ticketInfoHeaderView_->sCount = long(adultArray.size() + childrenArray.size());
    ticketInfoHeaderView_->createTableView();
}

// ---- Table ----

double InlandConfirmOrderViewController::rowScale() const { return pf::Screen::main().bounds().size.width / 320.0; }

long InlandConfirmOrderViewController::numberOfSectionsInTableView(pf::TableView&) { return 4; }

long InlandConfirmOrderViewController::numberOfRowsInSection(pf::TableView&, long section) {
    return section == 2 && changePayStyle_ ? 3 : 1;
}

double InlandConfirmOrderViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& path) {
    static const double kHeights[] = {78, 44, 50, 44};
    return kHeights[path.section] * rowScale();
}

double InlandConfirmOrderViewController::heightForHeaderInSection(pf::TableView&, long section) {
    return section == 1 && showHeaderView_ ? InlandTickeInfoHeaderView::kHeight : 0.01;
}

std::shared_ptr<pf::View> InlandConfirmOrderViewController::viewForHeaderInSection(pf::TableView&, long section) {
    if (section == 1 && showHeaderView_) return ticketInfoHeaderView_;
    return std::make_shared<pf::View>();
}

double InlandConfirmOrderViewController::heightForFooterInSection(pf::TableView&, long section) {
    if (section == 1 || section == 2) return 10;
    if (section == 3 && useCoupon) {
        const double width = pf::Screen::main().bounds().size.width - 30;
        return pf::TextMetrics::current().measure(kRefundNote, pf::Font::system(11 + DisplayHelpers::screenFontStep()), width)
                   .height +
               10;
    }
    return 0.01;
}

std::shared_ptr<pf::View> InlandConfirmOrderViewController::viewForFooterInSection(pf::TableView& table, long section) {
    auto footer = std::make_shared<pf::View>();
    if (section != 3 || !useCoupon) return footer;
    const double width = pf::Screen::main().bounds().size.width;
    auto icon = std::make_shared<pf::ImageView>(pf::Image::named("levelmsg"));
    icon->setFrame({15, 7, 10, 10});
    footer->addSubview(icon);
    auto note = std::make_shared<pf::Label>(pf::Rect{28, 5, width - 30, heightForFooterInSection(table, section) - 10});
    note->setText(kRefundNote);
    note->numberOfLines = 0;
    note->setFont(pf::Font::system(11 + DisplayHelpers::screenFontStep()));
    note->setTextColor(pf::Color::white(153 / 255.0));
    footer->addSubview(note);
    return footer;
}

std::shared_ptr<pf::TableViewCell> InlandConfirmOrderViewController::cellForRowAtIndexPath(pf::TableView& table,
                                                                                         const pf::IndexPath& path) {
    const int step = DisplayHelpers::screenFontStep();
    if (path.section == 0) {
        auto cell = std::make_shared<InlandTicketDetailInfo>();
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        cell->roundTrip = isRoundTrip;
        if (pushFromPCM) {
            cell->departPlace = oneSegmentModel ? oneSegmentModel->orgcity : "";
            cell->returnPlace = oneSegmentModel ? oneSegmentModel->destcity : "";
            cell->departDate = oneSegmentModel ? oneSegmentModel->departureTime : "";
            cell->returnDate = oneSegmentModel ? oneSegmentModel->arriveTime : "";
        } else {
            auto search = TRFlightSingleton::shareInstance();
            cell->departPlace = search->departCity;
            cell->returnPlace = search->arriveCity;
            cell->departDate = oneSegmentModel ? oneSegmentModel->departureTime : "";
            cell->returnDate = roundSegmentModel ? roundSegmentModel->departureTime : "";
        }
        cell->setOrderDate(currentDate);
        cell->setCellData();
        return cell;
    }
    if (path.section == 1) {
        auto cell = std::make_shared<InlandTicketPriceCell>();
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        cell->setTotalPrice(pf::format("￥%ld", totalPrices));
        cell->arrowImgView()->setImage(pf::Image::named(showHeaderView_ ? "shangred" : "xiared"));
        return cell;
    }
    const double width = table.bounds().width();
    const double height = heightForRowAtIndexPath(table, path);
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default,
                                                    path.section == 2 ? "payKindCell" : "payButtonCell");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto content = cell->contentView();
    if (path.section == 2) {
        const PaymentFlow::Kind& kind = payKinds_[size_t(path.row)];
        auto icon = std::make_shared<pf::ImageView>(pf::Image::named(kind.image));
        icon->setFrame({15, (height - 25) / 2, 25, 25});
        content->addSubview(icon);
        auto name = std::make_shared<pf::Label>(pf::Rect{50, 0, width / 2, height});
        name->setText(kind.name);
        name->setFont(pf::Font::system((path.row == 0 ? 17 : 14) + step));
        content->addSubview(name);
        if (path.row == 0) {
            cell->setBackgroundView(std::make_shared<pf::ImageView>(pf::Image::named("hotelbg2")));
            auto change = std::make_shared<pf::Label>(pf::Rect{width - 50, 0, 40, height});
            change->setText("更换");
            change->setFont(pf::Font::system(16 + step));
            change->setTextColor(pf::Color::rgb255(255, 55, 96));
            content->addSubview(change);
            auto arrow = std::make_shared<pf::ImageView>(pf::Image::named("wangfanred"));
            arrow->setFrame({width - 70, (height - 12) / 2, 15, 12});
            content->addSubview(arrow);
        }
        auto line = std::make_shared<pf::View>(pf::Rect{0, height - 1, width, 1});
        line->backgroundColor = pf::Color::rgb255(217, 217, 217);
        content->addSubview(line);
        return cell;
    }
    cell->backgroundColor = pf::Color::clear();
    auto pay = pf::Button::create();
    pay->setFrame({15, 0, width - 30, 40 * rowScale()});
    pay->setBackgroundImage(pf::Image::named("paybtnbg"), pf::ControlState::Normal);
    pay->setBackgroundImage(pf::Image::named("paybtnbg"), pf::ControlState::Highlighted);
    pay->setTitle("支付", pf::ControlState::Normal);
    pay->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    pay->titleLabel()->setFont(pf::Font::boldSystem(17 + step));
    pay->addTarget(sharedSelf(this), &InlandConfirmOrderViewController::payClick, pf::ControlEvents::TouchUpInside);
    content->addSubview(pay);
    return cell;
}

void InlandConfirmOrderViewController::didSelectRowAtIndexPath(pf::TableView& table, const pf::IndexPath& path) {
    if (path.section == 0 || path.section == 1) {
        showHeaderView_ = !showHeaderView_;
        table.reloadData();
        return;
    }
    if (path.section != 2) return;
    changePayStyle_ = !changePayStyle_;
    std::swap(payKinds_[size_t(path.row)], payKinds_[0]);
    selectPayType_ = long(payKinds_[0].way);
    table.reloadData();
}

// ---- Paying ----

void InlandConfirmOrderViewController::payClick() {
    auto& analytics = pf::Analytics::shared();
    analytics.event("flight_payment");
    static const char* const kEvents[] = {"flight_pay_zhifubao", "flight_pay_weixin", "flight_pay_qianbao"};
    analytics.event(kEvents[selectPayType_]);
    // The order as it stands now: the opener sets it before the page is shown.
    auto& pay = payment_->config();
    pay.orderNum = orderNum;
    pay.totalMoney = std::to_string(totalPrices);
    pay.walletAmount = totalPrices;
    payment_->pay(PaymentFlow::Way(selectPayType_));
}

void InlandConfirmOrderViewController::openSuccessPage(const std::string& points) {
    paySuccess_ = true;
    auto page = std::make_shared<TRPaySuccessViewController>();
    page->setOrderNum(orderNum);
    page->setCashbackPoints(points);
    page->setTotalPrice(std::to_string(totalPrices));
    page->setPayAmount(std::to_string(totalPrices));
    page->setCityName(pushFromPCM ? (oneSegmentModel ? oneSegmentModel->orgcity : "")
                                  : TRFlightSingleton::shareInstance()->departCity);
    page->setOrderSourceType(1);
    page->setOrderPush(!pushFromPCM);
    if (auto nav = navigationController()) nav->pushViewController(page, true);
}

void InlandConfirmOrderViewController::backClick() {
    auto nav = navigationController();
    if (paySuccess_) {
        if (nav) nav->popViewController(true);
        return;
    }
    auto weak = weakPage();
    auto alert = showAlertViewWithTitle("提示", kBackQuestion, {"取消支付"}, "继续支付", [weak](long index) {
        auto self = weak.lock();
        if (!self || index != 1) return;
        if (auto n = self->navigationController()) n->popViewController(true);
    });
    if (alert) alert->tag = kBackAlertTag;
}
