#include "personal/PCMPersonnelViewController.h"

#include "base/Contracts.h"
#include "base/Router.h"
#include "base/screens/FlightScreens.h"
#include "base/screens/HotelScreens.h"
#include "base/screens/PointsScreens.h"
#include "core/Amounts.h"
#include "core/DateCalendar.h"
#include "core/DateStrings.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/PCMAccountScoreModel.h"
#include "core/PCMNWE+Payment.h"
#include "core/PointsBalance.h"
#include "core/SharedSelf.h"
#include "personal/InternationalCouponsModel.h"
#include "personal/PCMNWE+Welfare.h"
#include "personal/PersonnelModel.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ProgressOverlay.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ViewLoading.h"
#include "widgets/ZControl.h"

namespace {

const pf::Color kPageColor = pf::Color::rgb255(241, 242, 248);
const pf::Color kHeadingColor = pf::Color::rgb255(109, 110, 111);
const pf::Color kSeparatorColor = pf::Color::rgb255(237, 239, 240);
const pf::Color kOrColor = pf::Color::rgb255(85, 161, 195);
const pf::Color kPointsColor = pf::Color::rgb255(212, 50, 83);
constexpr const char* kHotelText = "以优惠价格预订员工特惠房";
constexpr size_t kOrIndex = 10;      // the "或" of the flight text
constexpr size_t kPointsIndex = 4;   // the points in the total line

struct ExchangeButton {
    const char* title;
    pf::Color color;
};
const ExchangeButton kButtons[] = {
    {PCMPersonnelViewController::kCouponTitle, pf::Color::rgb255(250, 23, 75)},
    {PCMPersonnelViewController::kFlightTitle, pf::Color::rgb255(45, 169, 229)},
    {PCMPersonnelViewController::kHotelTitle, pf::Color::rgb255(250, 169, 27)},
};

pf::Font stepped(double size, bool bold = false) {
    const double s = size + DisplayHelpers::screenFontStep();
    return bold ? pf::Font::boldSystem(s) : pf::Font::system(s);
}

// The flight benefit by the years of service.
const char* flightText(long years) {
    if (years >= 5) return "国内航段机票x4张 或 国际机票单程兑换券x2张";
    if (years >= 1) return "国内航段机票x2张 或 国际机票单程兑换券x1张";
    return "国内航段机票x0张 或 国际机票单程兑换券x0张";
}

std::string yearTitle(const std::string& year) { return year + "年度员工福利"; }

}  // namespace

PCMPersonnelViewController::PCMPersonnelViewController() = default;
PCMPersonnelViewController::~PCMPersonnelViewController() = default;

void PCMPersonnelViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    pf::Analytics::shared().event("employee_welfare_home");
    setTitle(kTitle);
    const pf::Rect screen = pf::Screen::main().bounds();
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width(), screen.height() - 64),
                                                 pf::TableViewStyle::Plain);
    tableView_->backgroundColor = kPageColor;
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    view()->backgroundColor = kPageColor;
    view()->addSubview(tableView_);
    createTableViewHeaderView();
    tableView_->setTableFooterView(std::make_shared<pf::View>(pf::Rect()));
    setValues();
}

void PCMPersonnelViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    getTotalScore();
}

void PCMPersonnelViewController::createTableViewHeaderView() {
    const double W = DisplayHelpers::screenWidth();
    const double u = W / 320;
    auto header = ZControl::createViewWithFrame(pf::Rect(0, 0, W, 380 * u + 51), kPageColor);

    const std::string year = DateStrings::yearString(pf::Clock::now());
    titleLabel_ = ZControl::createLabelWithFrame(pf::Rect(10, 10, W - 20, 30 * u), stepped(17), yearTitle(year),
                                                 pf::Color::black(), pf::Color::clear(), 1);
    header->addSubview(titleLabel_);

    const pf::Rect card(10, titleLabel_->frame().maxY() + 10, W - 20, 140 * u + 1);
    auto cardView = ZControl::createViewWithFrame(card, pf::Color::white());
    cardView->layer().cornerRadius = 8;
    header->addSubview(cardView);
    const double C = card.width();
    const double L = 70 * u;

    // The flight picture sits at the right of the heading's line, above the benefit, which runs
    // nearly the card's width and would lie under a picture reaching its line.
    const double pictureHeight = 30 * u;
    cardView->addSubview(ZControl::createImageViewWithFrame(
        pf::Rect(C - 1.6 * pictureHeight - 15, 5 * u, 1.6 * pictureHeight, pictureHeight), "飞机"));
    auto flightHeading = ZControl::createLabelWithFrame(pf::Rect(15, 5 * u, C - 30, 30 * u), stepped(16), "机票福利",
                                                        kHeadingColor, pf::Color::clear(), 0);
    cardView->addSubview(flightHeading);
    flightContentLabel_ = ZControl::createLabelWithFrame(pf::Rect(15, flightHeading->frame().maxY(), C - 30, 30 * u),
                                                         stepped(15), "国内航段机票x2张或国际机票单程兑换券x1张",
                                                         pf::Color::black(), pf::Color::clear(), 0);
    // The longest benefit is a little wider than the card on narrow screens: it shrinks to be read whole.
    flightContentLabel_->adjustsFontSizeToFitWidth = true;
    flightContentLabel_->minimumScaleFactor = 0.8;
    cardView->addSubview(flightContentLabel_);
    auto separator = ZControl::createViewWithFrame(pf::Rect(15, L, C - 30, 1), kSeparatorColor);
    cardView->addSubview(separator);

    cardView->addSubview(ZControl::createImageViewWithFrame(
        pf::Rect(C - 0.8 * (L - 20) - 25, L + 11, 0.8 * (L - 20), L - 20), "酒店"));
    auto hotelHeading = ZControl::createLabelWithFrame(pf::Rect(15, separator->frame().maxY() + 5 * u, C - 30, 30 * u),
                                                       stepped(16), "酒店福利", kHeadingColor, pf::Color::clear(), 0);
    cardView->addSubview(hotelHeading);
    hotelContentLabel_ = ZControl::createLabelWithFrame(pf::Rect(15, hotelHeading->frame().maxY(), C - 30, 30 * u),
                                                        stepped(15), kHotelText, pf::Color::black(),
                                                        pf::Color::clear(), 0);
    cardView->addSubview(hotelContentLabel_);

    totalLabel_ = ZControl::createLabelWithFrame(pf::Rect(10, card.maxY() + 20, W - 20, 30 * u), stepped(15),
                                                 "折算共0积分已发放至您的账户", pf::Color::black(),
                                                 pf::Color::clear(), 1);
    header->addSubview(totalLabel_);

    const double totalBottom = totalLabel_->frame().maxY();
    auto box = ZControl::createViewWithFrame(pf::Rect(30, totalBottom + 10 + 10 * u, W - 60, 150 * u),
                                             pf::Color::clear());
    box->layer().cornerRadius = 8;
    box->layer().borderWidth = 1;
    box->layer().borderColor = kHeadingColor;
    header->addSubview(box);
    header->addSubview(ZControl::createLabelWithFrame(pf::Rect(90, totalBottom + 10, W - 180, 20 * u), stepped(15),
                                                      "员工福利兑换专区", kHeadingColor, kPageColor, 1));
    const double B = box->frame().width();
    for (long i = 0; i < 3; ++i) {
        auto button = ZControl::createButtonWithFrame(pf::Rect(20, 20 * u + 40 * u * double(i), B - 40, 30 * u), "",
                                                      sharedSelf(this), &PCMPersonnelViewController::dealButton,
                                                      kButtons[i].title, pf::Color::white(), stepped(16));
        button->backgroundColor = kButtons[i].color;
        button->layer().cornerRadius = 3;
        button->tag = kCouponTag + i;
        box->addSubview(button);
    }
    tableView_->setTableHeaderView(header);
}

// ---- The welfare of the year

void PCMPersonnelViewController::setValues() {
    showRotateView();
    std::weak_ptr<PCMPersonnelViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::queryWelfareTemplate(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        s->dismissRotateView();
        s->personnelModel_ = reply.accepted() ? reply.record<PersonnelModel>() : nullptr;
        if (s->personnelModel_ && !s->personnelModel_->yearportion.empty()) {
            const std::string& period = s->personnelModel_->yearportion;
            s->titleLabel_->setText(yearTitle(period.substr(0, period.find('-'))));
        }
        s->getTotalScoreamount();
    }));
}

long PCMPersonnelViewController::workingAge() const {
    return personnelModel_ ? Amounts::leadingInteger(personnelModel_->workingage) : 0;
}

void PCMPersonnelViewController::getTotalScoreamount() {
    pf::AttributedString flight(flightText(workingAge()));
    flight.addFont(stepped(13), pf::Range{kOrIndex, 1});
    flight.addForegroundColor(kOrColor, pf::Range{kOrIndex, 1});
    flightContentLabel_->setAttributedText(flight);
    hotelContentLabel_->setText(kHotelText);

    // The points granted as the service wrote them (PointsBalance::shown: a missing one shows 0).
    const std::string points =
        PointsBalance::shown(personnelModel_ ? pf::Value(std::string(personnelModel_->scoreamount)) : pf::Value());
    pf::AttributedString total("折算共 " + points + " 积分已发放至您的账户");
    const pf::Range number{kPointsIndex, pf::utf16Length(points)};
    total.addFont(stepped(20), number);
    total.addForegroundColor(kPointsColor, number);
    totalLabel_->setAttributedText(total);
}

void PCMPersonnelViewController::showRotateView() {
    if (rotateView_) return;
    const pf::Rect screen = pf::Screen::main().bounds();
    rotateView_ = std::make_shared<pf::View>(
        pf::Rect(tableView_->frame().origin, pf::Size{screen.width(), screen.height() - 64}));
    rotateView_->backgroundColor = pf::Color::clear();
    view()->addSubview(rotateView_);
    ViewLoading::beginLoading(rotateView_);
}

void PCMPersonnelViewController::dismissRotateView() {
    if (!rotateView_) return;
    ViewLoading::endLoading(rotateView_);
    rotateView_->removeFromSuperview();
}

// ---- The points balance

void PCMPersonnelViewController::getTotalScore() {
    std::weak_ptr<PCMPersonnelViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::queryScore(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        auto account = s && reply.accepted() ? reply.record<PCMAccountScoreModel>() : nullptr;
        if (account) s->totalScore_ = PointsBalance::shown(pf::Value(account->usable_score));
    }));
}

// ---- The exchange box

void PCMPersonnelViewController::dealButton(pf::Button& button) {
    if (button.tag == kHotelTag) {
        pf::Analytics::shared().event("welfare_hotel");
        const double now = pf::Clock::now();
        Router::push(*this, Routes::kHotelResult,
                     {.enterTime = now, .quitTime = DateCalendar::followingDay(now), .employeeWelfare = true});
    } else if (button.tag == kFlightTag) {
        pf::Analytics::shared().event("welfare_flight");
        Router::push(*this, Routes::kFlightSearch, {});
    } else if (button.tag == kCouponTag) {
        pf::Analytics::shared().event("flight_international_coupons");
        if (workingAge() > 0) {
            queryAirlineTicketCoupon();
        } else {
            showAlertViewWithTitle("提示", kUnderAYearText, "确定", {}, nullptr);
        }
    }
}

void PCMPersonnelViewController::queryAirlineTicketCoupon() {
    auto nav = navigationController();
    auto hud = ProgressOverlayPCM::showMessage("正在加载...", nav ? nav->view() : view());
    std::weak_ptr<ProgressOverlay> weakHud = hud;
    std::weak_ptr<PCMPersonnelViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::queryInternational(GlobalUtils::getMemberId(), [weak, weakHud](const ServiceReply& reply) {
        auto hud = weakHud.lock();
        auto s = weak.lock();
        if (!s) return;
        if (reply.accepted()) {
            // A null `data` reads as an empty one: nothing left, nothing exchanged.
            auto coupons = reply.record<InternationalCouponsModel>();
            return s->couponsAnswered(coupons ? *coupons : InternationalCouponsModel(), hud);
        }
        if (!hud) return;
        hud->setMode(ProgressOverlayMode::Text);
        hud->setLabelText(reply.failed() ? kFailureText : kNotFoundText);
        hud->hide(true, 1);
    }));
}

void PCMPersonnelViewController::couponsAnswered(const InternationalCouponsModel& coupons,
                                                 const std::shared_ptr<ProgressOverlay>& hud) {
    // The points a coupon costs: the integer value of `airticketamount` as a cost ("30000.555" and
    // "30000元" cost 30000; one without a leading number, or below zero, costs 0, which offers
    // nothing; one past the ceiling no balance pays: the exchange finds every balance short).
    perScore_ = Amounts::requiredValue(coupons.airticketamount);
    couponCount_ = long(coupons.count);
    std::vector<std::string> exchanged;
    for (const auto& coupon : coupons.listCouponEn) {
        if (coupon) exchanged.push_back(coupon->couponNo);
    }
    if (!exchanged.empty()) {
        if (hud) hud->hide(true);
        Routes::ExchangeSuccess shown{.exchangeCode_first = exchanged.front(),
                                      .score_first = coupons.airticketamount,
                                      .hasNoExchangedCoupon = couponCount_ > 0};
        if (exchanged.size() >= 2) {
            shown.exchangeCode_second = exchanged.back();
            shown.score_second = coupons.airticketamount;
        }
        Router::push(*this, Routes::kExchangeSuccess, shown);
        return;
    }
    if (couponCount_ < 1) {
        if (!hud) return;
        hud->setMode(ProgressOverlayMode::Text);
        hud->setLabelText(kNoCouponText);
        hud->hide(true, 1);
        return;
    }
    if (perScore_ <= 0) {
        // A cost of no points offers nothing to exchange: the answer reads as no answer.
        if (!hud) return;
        hud->setMode(ProgressOverlayMode::Text);
        hud->setLabelText(kNotFoundText);
        hud->hide(true, 1);
        return;
    }
    if (hud) hud->hide(true);
    Router::perform(Contracts::kExchangeCoupons,
                    {.couponCount = static_cast<unsigned long>(couponCount_), .perScore = perScore_,
                     .balance = totalScore_, .perScoreText = coupons.airticketamount},
                    sharedSelf(this), [](const NoParams&) {});
}
