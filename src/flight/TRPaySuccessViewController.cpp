#include "flight/TRPaySuccessViewController.h"

#include <cmath>
#include <cstdio>

#include "base/Router.h"
#include "base/Routes.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

// A number text written with no decimals, rounded ("%.0f").
std::string wholeAmount(const std::string& text) {
    char out[64];
    std::snprintf(out, sizeof out, "%.0f", pf::Value(text).toDouble());
    return out;
}

// "M月d日" of a date.
std::string monthDayOf(double date) {
    auto c = pf::Calendar::current().components(date);
    return pf::format("%d月%d日", c.month, c.day);
}

}  // namespace

std::shared_ptr<TRPaySuccessViewController> TRPaySuccessViewController::fromParameters(const pf::Value& params) {
    auto page = std::make_shared<TRPaySuccessViewController>();
    page->setOrderSourceType(static_cast<unsigned long>(params["orderSourceType"].toInt()));
    page->setReserveType(static_cast<unsigned long>(params["reserveType"].toInt()));
    page->setOrderNum(params["orderNum"].toString());
    page->setCashbackPoints(params["cashbackPoints"].toString());
    page->setProductName(params["productName"].toString());
    page->setCityName(params["cityName"].toString());
    page->setCityCode(params["cityCode"].toString());
    page->setTotalPrice(params["totalPrice"].toString());
    page->setPayAmount(params["payAmount"].toString());
    page->setOutDate(params["outDate"].toString());
    page->setRoomTypeId(params["roomTypeId"].toString());
    if (params["hotelModel"].isDict()) page->setHotelModel(params["hotelModel"]);
    page->setOrderPush(params["orderPush"].toBool());
    return page;
}

void TRPaySuccessViewController::setOrderNum(const std::string& value) {
    orderNum_ = value;
    if (isViewLoaded()) fillTexts();
}

std::string TRPaySuccessViewController::headline() const {
    if (orderSourceType_ == 2) return reserveType_ != 0 ? kPaidHeadline : kBookedHeadline;
    return kFlightHeadline;
}

std::string TRPaySuccessViewController::orderLine() const {
    if (orderSourceType_ == 2 && reserveType_ != 2) return "";
    const std::string amount = wholeAmount(payAmount_);
    if (pf::contains(orderNum_, ",")) return "订单号:" + orderNum_ + "\n已付金额:" + amount + "元";
    return "订单号:" + orderNum_ + "    已付金额:" + amount + "元";
}

std::string TRPaySuccessViewController::rewardLine() const {
    const std::string points = wholeAmount(cashbackPoints_.empty() ? totalPrice_ : cashbackPoints_);
    std::optional<double> date;
    if (orderSourceType_ == 1) {
        if (pf::Value(points).toInt() == 0) return "";
        if (auto departure = TRFlightSingleton::shareInstance()->departDate()) date = *departure + 86400;
    } else {
        if (orderSourceType_ == 2 && reserveType_ != 2) return "";
        if (pf::Value(payAmount_).toInt() == 0) return "";
        if (auto out = pf::DateFormatter::parse(outDate_, "yyyy-MM-dd")) date = pf::Calendar::current().addDays(*out, 2);
    }
    return "您的奖励积分" + points + "将于" + (date ? monthDayOf(*date) : std::string()) + "充值到你的账户";
}

void TRPaySuccessViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(kTitle);
    const double w = pf::Screen::main().bounds().size.width;
    const int step = DisplayHelpers::fontStepForScreen();
    auto root = view();

    auto picture = std::make_shared<pf::ImageView>(pf::Image::named("houzi"));
    const pf::Size size = picture->image() ? picture->image()->size() : pf::Size{80, 80};
    picture->setFrame(pf::Rect((w - size.width) / 2, 18, size.width, size.height));
    root->addSubview(picture);

    double y = picture->frame().maxY() + 18;
    auto label = [&](const pf::Font& font, const pf::Color& color, double height) {
        auto l = std::make_shared<pf::Label>(pf::Rect(10, y, w - 20, height));
        l->setFont(font);
        l->setTextColor(color);
        l->setTextAlignment(pf::TextAlignment::Center);
        l->numberOfLines = 0;
        root->addSubview(l);
        y += height + 5;
        return l;
    };
    headlineLabel_ = label(pf::Font::system(16 + step), pf::Color::black(), 24);
    orderLabel_ = label(pf::Font::system(12 + step), pf::Color::rgb255(77, 77, 77), 36);
    rewardLabel_ = label(pf::Font::system(12 + step), pf::Color::rgb255(102, 102, 102), 18);

    auto detail = pf::Button::create();
    detail->setFrame(pf::Rect(w / 4, y + 18, w / 2, 40));
    detail->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Normal);
    detail->setTitle(kDetailTitle, pf::ControlState::Normal);
    detail->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    detail->titleLabel()->setFont(pf::Font::system(14 + step));
    detail->layer().cornerRadius = 5;
    detail->clipsToBounds = true;
    detail->addTarget(sharedSelf(this), &TRPaySuccessViewController::orderDetail, pf::ControlEvents::TouchUpInside);
    root->addSubview(detail);
    fillTexts();
}

void TRPaySuccessViewController::fillTexts() {
    if (auto l = headlineLabel_.lock()) l->setText(headline());
    if (auto l = orderLabel_.lock()) l->setText(orderLine());
    if (auto l = rewardLabel_.lock()) l->setText(rewardLine());
}

void TRPaySuccessViewController::orderDetail() {
    if (orderSourceType_ != 2) return;
    pf::Value hotelPart = pf::Value::makeDict({{"hotelCode", hotelModel_["hotelId"].toString()},
                                                {"roomCode", roomTypeId_},
                                                {"prepayYN", reserveType_ == 2 ? "Y" : "N"}});
    pf::Value item = pf::Value::makeDict({{"orderNum", orderNum_},
                                          {"orderType", "2"},
                                          {"memberId", GlobalUtils::getMemberId()},
                                          {"productName", productName_},
                                          {"totalAmount", totalPrice_},
                                          {"payAmount", payAmount_},
                                          {"orderStatus", "1"},
                                          {"hotelbean", hotelPart}});
    Router::push(*this, Routes::kHotelOrderDetail,
                 pf::Value::makeDict({{"code", orderNum_}, {"model", item}, {"showNavigationRight", true}}));
}
