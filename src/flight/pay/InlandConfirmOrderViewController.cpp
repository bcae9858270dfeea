#include "flight/pay/InlandConfirmOrderViewController.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
#include "widgets/ProgressOverlayPCM.h"

namespace {

constexpr const char* kChargedTitle = "票价总额";
constexpr const char* kStaffCutTitle = "员工特权";
constexpr const char* kOtherCutTitle = "其他优惠";
constexpr const char* kOtherChargeTitle = "其他费用";
constexpr const char* kLeftOutTitle = "零头";

// The amount a fee line's text shows, as the member reads it, in millionths of a yuan
// (Amounts::kSentUnit a yuan): one or more parts joined by "，", each "￥<yuan>" with " * <count>"
// after it when it counts passengers, then perhaps a word in brackets ("(成人)"), and a "-" before a
// deduction: "￥1000 * 2" is 2000 yuan, "-￥20.505" −20.505, "￥50 * 2(成人)，￥30 * 1(儿童)" 130, and
// "-￥" (a sum that is no amount, shown as a missing one) 0. Nothing for a text of any other form.
std::optional<long> shownUnits(const std::string& content) {
    static const std::string kYuan = "￥", kParts = "，", kTimes = " * ";
    long sum = 0;
    size_t at = 0;
    while (true) {
        const size_t end = std::min(content.find(kParts, at), content.size());
        std::string part = content.substr(at, end - at);
        if (const size_t bracket = part.find('('); bracket != std::string::npos && pf::hasSuffix(part, ")")) {
            part.resize(bracket);
        }
        const bool deduction = pf::hasPrefix(part, "-");
        if (deduction) part.erase(0, 1);
        if (!pf::hasPrefix(part, kYuan)) return std::nullopt;
        part.erase(0, kYuan.size());
        long count = 1;
        if (const size_t times = part.find(kTimes); times != std::string::npos) {
            const auto counted = Amounts::whole(part.substr(times + kTimes.size()));
            if (!counted) return std::nullopt;
            count = *counted;
            part.resize(times);
        }
        const auto units = part.empty() ? std::optional<long>(0) : Amounts::read(part, Amounts::kSentDecimals);
        if (!units) return std::nullopt;
        long line = 0;
        if (__builtin_mul_overflow(*units, count, &line) || __builtin_add_overflow(sum, deduction ? -line : line, &sum)) {
            return std::nullopt;
        }
        if (end == content.size()) return sum;
        at = end + kParts.size();
    }
}

// Yuan of an amount in millionths, at or above 0: "1889", with its fen in two digits "2129.05",
// "2129.50", and decimals past the fen as they are, "0.495".
std::string yuanOf(long units) {
    std::string text = std::to_string(units / Amounts::kSentUnit);
    if (const long rest = units % Amounts::kSentUnit; rest != 0) {
        std::string decimals = pf::format("%06ld", rest);
        while (decimals.size() > 2 && decimals.back() == '0') decimals.pop_back();
        text += "." + decimals;
    }
    return text;
}

}  // namespace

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

InlandConfirmOrderViewController::FeeLines InlandConfirmOrderViewController::feeLines() const {
    return heldToWhatIsPaid(pushFromPCM ? FeeLines{headTitleArray, headContentArray} : ownFeeLines());
}

// The lines add up to what the page pays, as they read; when they do not, what is charged is the
// order's own total (or, not known, the charges as they read, or what is paid and the deductions
// shown when a charge cannot be read). The charges stay when they make that total, else give way to
// "票价总额" "共￥ <total>" above the deductions as they were; what is left out between that total,
// the deductions and what is paid is named: the staff cut the page was handed when no line shows it
// and what is left out holds it whole ("员工特权"), then each whole yuan still left out as a
// deduction the page cannot itemise ("其他优惠", or "其他费用" when more is paid than the lines
// make), and last what is less than a yuan ("零头"). A deduction that cannot be read counts nothing.
InlandConfirmOrderViewController::FeeLines InlandConfirmOrderViewController::heldToWhatIsPaid(FeeLines lines) const {
    if (!Amounts::payable(totalPrices)) return lines;  // nothing is paid: nothing to hold them to
    const long paid = totalPrices * Amounts::kSentUnit;
    std::optional<long> charges = 0;
    long deductions = 0;
    bool staffShown = false;
    FeeLines kept;
    for (size_t i = 0; i < lines.titles.size() && i < lines.contents.size(); ++i) {
        const auto units = shownUnits(lines.contents[i]);
        long next = 0;
        if (!pf::hasPrefix(lines.contents[i], "-")) {
            const bool adds = charges && units && !__builtin_add_overflow(*charges, *units, &next);
            charges = adds ? std::optional<long>(next) : std::nullopt;
            continue;
        }
        if (units && !__builtin_sub_overflow(deductions, *units, &next)) deductions = next;
        staffShown = staffShown || lines.titles[i] == kStaffCutTitle;
        kept.titles.push_back(lines.titles[i]);
        kept.contents.push_back(lines.contents[i]);
    }
    long shownPaid = 0;
    if (charges && !__builtin_sub_overflow(*charges, deductions, &shownPaid) && shownPaid == paid) return lines;
    long charged = 0;
    if (const auto total = Amounts::read(orderTotal, Amounts::kSentDecimals)) {
        charged = *total;
    } else if (charges) {
        charged = *charges;
    } else if (__builtin_add_overflow(paid, deductions, &charged)) {
        return lines;
    }
    long leftOut = 0;
    if (charged < 0 || __builtin_sub_overflow(charged - paid, deductions, &leftOut)) return lines;
    FeeLines held = lines;
    if (charges != charged) {
        held = kept;
        held.titles.insert(held.titles.begin(), kChargedTitle);
        held.contents.insert(held.contents.begin(), "共￥ " + yuanOf(charged));
    }
    auto add = [&held](const std::string& title, const std::string& content) {
        held.titles.push_back(title);
        held.contents.push_back(content);
    };
    if (!staffShown && emplayerMemberCutMoney > 0 && Amounts::payable(emplayerMemberCutMoney) &&
        leftOut >= emplayerMemberCutMoney * Amounts::kSentUnit) {
        add(kStaffCutTitle, pf::format("-￥%ld", emplayerMemberCutMoney));
        leftOut -= emplayerMemberCutMoney * Amounts::kSentUnit;
    }
    const long yuan = leftOut / Amounts::kSentUnit, rest = leftOut % Amounts::kSentUnit;
    if (yuan > 0) add(kOtherCutTitle, pf::format("-￥%ld", yuan));
    if (yuan < 0) add(kOtherChargeTitle, pf::format("￥%ld", -yuan));
    if (rest != 0) add(kLeftOutTitle, (rest > 0 ? "-￥" : "￥") + yuanOf(rest > 0 ? rest : -rest));
    return held;
}

InlandConfirmOrderViewController::FeeLines InlandConfirmOrderViewController::ownFeeLines() const {
    FeeLines lines;
    auto add = [&lines](const std::string& title, const std::string& content) {
        lines.titles.push_back(title);
        lines.contents.push_back(content);
    };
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
    if (emplayerMemberCutMoney > 0) add(kStaffCutTitle, pf::format("-￥%ld", emplayerMemberCutMoney));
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
