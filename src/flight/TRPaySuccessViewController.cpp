#include "flight/TRPaySuccessViewController.h"

#include <cmath>

#include "base/RootRoutes.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/OrdersScreens.h"
#include "base/screens/FlightScreens.h"
#include "base/screens/HotelScreens.h"
#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"
#include "core/NotificationDataManager.h"
#include "core/ShareDataModel.h"
#include "core/orders/PCMOrderListModel.h"
#include "core/PCMNWE+Share.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/vendor/ImageLoader.h"
#include "platform/vendor/WeChatClient.h"
#include "widgets/CustomAlertView.h"
#include "core/SharedSelf.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

// An amount text as a number (Amounts::realValue: " 300" and "300元" 300, "+10" 10, "1e3" 1000;
// one without digits 0, as a missing one) written with no decimals, rounded ("%.0f").
std::string wholeAmount(const std::string& text) { return pf::format("%.0f", Amounts::realValue(text)); }

// The reward points: the payment's own, or the total when it gave none (an empty text), as a number
// (wholeAmount).
std::string rewardOf(const std::string& cashback, const std::string& total) {
    return wholeAmount(cashback.empty() ? total : cashback);
}

pf::TextAttributes textAttributes(const pf::Font& font, const pf::Color& colour) {
    pf::TextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = colour;
    return attributes;
}

// "M月d日" of a date.
std::string monthDayOf(double date) {
    auto c = pf::Calendar::current().components(date);
    return pf::format("%d月%d日", c.month, c.day);
}

}  // namespace

std::shared_ptr<TRPaySuccessViewController> TRPaySuccessViewController::fromParameters(const Routes::PaySuccess& params) {
    auto page = std::make_shared<TRPaySuccessViewController>();
    page->setOrderSourceType(params.orderSourceType);
    page->setReserveType(params.reserveType);
    page->setOrderNum(params.orderNum);
    page->setCashbackPoints(params.cashbackPoints);
    page->setProductName(params.productName);
    page->setCityName(params.cityName);
    page->setCityCode(params.cityCode);
    page->setTotalPrice(params.totalPrice);
    page->setPayAmount(params.payAmount);
    page->setOutDate(params.outDate);
    page->setRoomTypeId(params.roomTypeId);
    if (params.hotelModel.isDict()) page->setHotelModel(params.hotelModel);
    page->setOrderPush(params.orderPush);
    return page;
}

void TRPaySuccessViewController::setOrderNum(const std::string& value) {
    orderNum_ = value;
    if (tableView_) tableView_->setTableHeaderView(headerView());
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
    const std::string points = rewardOf(cashbackPoints_, totalPrice_);
    std::optional<double> date;
    if (orderSourceType_ == 1) {
        if (Amounts::leadingInteger(points) <= 0) return "";
        if (auto departure = TRFlightSingleton::shareInstance()->departDate()) date = *departure + 86400;
    } else {
        if (orderSourceType_ == 2 && reserveType_ != 2) return "";
        if (Amounts::leadingInteger(payAmount_) <= 0) return "";
        if (auto out = pf::DateFormatter::parse(outDate_, "yyyy-MM-dd")) date = pf::Calendar::current().addDays(*out, 2);
    }
    return "您的奖励积分" + points + "将于" + (date ? monthDayOf(*date) : std::string()) + "充值到你的账户";
}

void TRPaySuccessViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(kTitle);
    const pf::Size screen = pf::Screen::main().bounds().size;
    sharePanel_ = CustomAlertView::create(pf::Rect(0, 0, screen.width, screen.height - 64));
    sharePanel_->setCancelButtonTitle("取消");
    sharePanel_->setTopViewDataArrayWithArray({"weixin", "pyouquan", "qq", "kongjian"}, {"微信", "朋友圈", "QQ", "QQ空间"});
    std::weak_ptr<TRPaySuccessViewController> weak = weakSelf(this);
    sharePanel_->setSelectCollectionItemIndexBack([weak](long index) {
        if (auto self = weak.lock()) self->shareToTarget(index);
    });
    requestShareInfo();
}

void TRPaySuccessViewController::requestShareInfo() {
    std::weak_ptr<TRPaySuccessViewController> weak = weakSelf(this);
    const PCMNWE::ShareContentQuery query{.shareType = orderSourceType_ == 2 ? "6" : "5",
                                          .shareFunction = "红包功能分享",
                                          .memberId = GlobalUtils::getMemberId()};
    requests().add(PCMNWE::searchShareContent(query, [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self) return;
        if (reply.accepted()) {
            self->haveShareData_ = true;
            const auto items = reply.records<ShareDataModel>();
            self->exchangeModel(items.empty() ? ShareDataModel() : *items.back());
        }
        self->createInit();
    }));
}

void TRPaySuccessViewController::exchangeModel(const ShareDataModel& model) {
    shareContent_ = pf::ShareContent();
    shareContent_.title = model.shareTitle.empty() ? "下载澜享汇，积分赚不停" : model.shareTitle;
    shareContent_.text = model.shareContent.empty()
                             ? "亲，您的订单已支付成功，送您幸运红包，打开看看吧，（红包页面打开，可送给好友，也可自己使用）"
                             : model.shareContent;
    shareContent_.url = model.shareLink.empty()
                            ? AppSettings::shared().mainBase() + "redpacket/queryRedPacket?orderNum=" + orderNum_
                            : model.shareLink + orderNum_;
    shareContent_.imageName = "shareImage";
    if (!model.shareIcon.empty()) {
        // The picture of the address replaces the bundled one once it has come.
        std::weak_ptr<TRPaySuccessViewController> weak = weakSelf(this);
        pf::ImageLoader::shared().loadImage(model.shareIcon, {}, [weak](const pf::ImageLoadResult& result) {
            auto self = weak.lock();
            if (!self || !result.image) return;
            self->shareContent_.image = result.image;
            self->shareContent_.imageName.clear();
        });
    }
}

std::shared_ptr<pf::View> TRPaySuccessViewController::redEnvelopeStrip(double y, const std::string& text) {
    const double w = pf::Screen::main().bounds().size.width;
    const int step = DisplayHelpers::fontStepForScreen();
    auto strip = std::make_shared<pf::View>(pf::Rect(0, y, w, 50));
    auto note = std::make_shared<pf::Label>(pf::Rect(15, 0, w - 90, 50));
    note->setText(text);
    note->numberOfLines = 0;
    note->setFont(pf::Font::system(11 + step));
    note->setTextColor(pf::Color::white(163 / 255.0));
    strip->addSubview(note);
    // The picture with its caption under it, one tap target.
    auto bonus = pf::Button::create();
    bonus->setFrame(pf::Rect(w - 70, 0, 60, 50));
    auto picture = std::make_shared<pf::ImageView>(pf::Image::named("bonus"));
    const pf::Size size = picture->image() ? picture->image()->size() : pf::Size{30, 30};
    picture->setFrame(pf::Rect((60 - size.width) / 2, 2, size.width, size.height));
    bonus->addSubview(picture);
    auto caption = std::make_shared<pf::Label>(pf::Rect(0, picture->frame().maxY() + 2, 60, 14));
    caption->setText("分享红包");
    caption->setTextColor(pf::Color::rgb255(240, 60, 70));
    caption->setFont(pf::Font::system(10 + step));
    caption->setTextAlignment(pf::TextAlignment::Center);
    bonus->addSubview(caption);
    bonus->addTarget(sharedSelf(this), &TRPaySuccessViewController::disRedPaperTap, pf::ControlEvents::TouchUpInside);
    strip->addSubview(bonus);
    return strip;
}

void TRPaySuccessViewController::createNav() {
    if (titleBar_) titleBar_->removeFromSuperview();
    const double w = pf::Screen::main().bounds().size.width;
    titleBar_ = std::make_shared<pf::View>(pf::Rect(0, 0, w, kTitleBarHeight));
    titleBar_->backgroundColor = pf::Color::rgb255(253, 55, 96);
    auto back = pf::Button::create();
    back->setFrame(pf::Rect(8, 27, 30, 30));
    back->setImage(pf::Image::named("leftNavArrow"), pf::ControlState::Normal);
    back->accessibilityLabel = "返回";
    back->addTarget(sharedSelf(this), &TRPaySuccessViewController::backListPage, pf::ControlEvents::TouchUpInside);
    titleBar_->addSubview(back);
    auto title = std::make_shared<pf::Label>(pf::Rect(60, 20, w - 120, 44));
    title->setText(kTitle);
    title->setTextColor(pf::Color::white());
    title->setFont(pf::Font::boldSystem(17 + DisplayHelpers::fontStepForScreen()));
    title->setTextAlignment(pf::TextAlignment::Center);
    titleBar_->addSubview(title);
    auto home = pf::Button::create();
    home->setFrame(pf::Rect(w - 38, 27, 30, 30));
    home->setImage(pf::Image::named("homepageWhite"), pf::ControlState::Normal);
    home->accessibilityLabel = "首页";
    home->addTarget(sharedSelf(this), &TRPaySuccessViewController::backHomePage, pf::ControlEvents::TouchUpInside);
    titleBar_->addSubview(home);
    view()->addSubview(titleBar_);
}

void TRPaySuccessViewController::backHomePage() {
    Router::perform(Routes::kReturnToContainer, {.state = RootMenu::kHome}, sharedSelf(this));
}

void TRPaySuccessViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true);
}

void TRPaySuccessViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto nav = navigationController()) nav->navigationBar()->setBackgroundImage(pf::Image::named("navBg"));
}

void TRPaySuccessViewController::createInit() {
    createNav();
    if (!tableView_) {
        const pf::Rect bounds = view()->bounds();
        tableView_ = std::make_shared<pf::TableView>(
            pf::Rect(0, kTitleBarHeight, bounds.width(), bounds.height() - kTitleBarHeight), pf::TableViewStyle::Plain);
        tableView_->backgroundColor = pf::Color::white();
        tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
        auto self = sharedSelf(this);
        tableView_->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
        tableView_->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
        view()->addSubview(tableView_);
    }
    tableView_->setTableHeaderView(headerView());
    std::shared_ptr<pf::View> footer;
    if (orderSourceType_ == 2 && haveShareData_) {
        footer = redEnvelopeStrip(0, std::string("亲，") + (reserveType_ != 0 ? "您的订单已支付成功" : "您已成功预订了酒店") +
                                         "，送你幸运红包，打开看看吧!");
    }
    tableView_->setTableFooterView(footer);
    tableView_->reloadData();
    if (sharePanel_) view()->addSubview(sharePanel_);
}

std::shared_ptr<pf::View> TRPaySuccessViewController::headerView() {
    const double w = pf::Screen::main().bounds().size.width;
    const int step = DisplayHelpers::fontStepForScreen();
    auto header = std::make_shared<pf::View>(pf::Rect(0, 0, w, 0));
    auto picture = std::make_shared<pf::ImageView>(pf::Image::named("houzi"));
    const pf::Size size = picture->image() ? picture->image()->size() : pf::Size{80, 80};
    picture->setFrame(pf::Rect((w - size.width) / 2, 18, size.width, size.height));
    header->addSubview(picture);
    double bottom = picture->frame().maxY();

    // A centred line `gap` points below what is above it, as high as `sizing` wraps to.
    auto line = [&](double gap, const pf::AttributedString& text, const pf::Font& font, const std::string& sizing) {
        const double height = std::ceil(pf::TextMetrics::current().measure(sizing, font, w - 20).height);
        auto label = std::make_shared<pf::Label>(pf::Rect(10, bottom + gap, w - 20, height));
        label->setFont(font);
        label->setTextAlignment(pf::TextAlignment::Center);
        label->numberOfLines = 0;
        label->setAttributedText(text);
        header->addSubview(label);
        bottom = label->frame().maxY();
    };
    const pf::Font big = pf::Font::system(16 + step), small = pf::Font::system(12 + step);
    line(18, pf::AttributedString(headline(), textAttributes(big, pf::Color::black())), big, headline());
    const std::string order = orderLine();
    if (!order.empty()) {
        const auto grey = textAttributes(small, pf::Color::rgb255(77, 77, 77));
        const auto red = textAttributes(small, pf::Color::rgb255(240, 60, 70));
        const std::string amount = wholeAmount(payAmount_);
        pf::AttributedString text(order.substr(0, order.size() - amount.size() - std::string("元").size()), grey);
        text.append(pf::AttributedString(amount, red));
        text.append(pf::AttributedString("元", grey));
        line(5, text, small, order);
    }
    const std::string reward = rewardLine();
    if (!reward.empty()) {
        pf::AttributedString text(reward, textAttributes(small, pf::Color::rgb255(102, 102, 102)));
        const std::string points = rewardOf(cashbackPoints_, totalPrice_);
        text.addForegroundColor(pf::Color::rgb255(240, 60, 70), pf::Range{6, pf::AttributedString(points).length()});
        line(9, text, small, "您的奖励积分619将于12月9日充值到您的账户");
    }

    if (orderSourceType_ == 2) {
        auto rule = std::make_shared<pf::View>(pf::Rect(0, bottom + 18, w, 1));
        rule->backgroundColor = pf::Color::white(217 / 255.0);
        header->addSubview(rule);
        header->setFrame(pf::Rect(0, 0, w, rule->frame().maxY()));
        return header;
    }
    auto detail = pf::Button::create();
    detail->setFrame(pf::Rect(w / 4, bottom + 18, w / 2, 40));
    detail->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Normal);
    detail->setTitle(kDetailTitle, pf::ControlState::Normal);
    detail->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    detail->titleLabel()->setFont(pf::Font::system(14 + step));
    detail->layer().cornerRadius = 5;
    detail->clipsToBounds = true;
    detail->addTarget(sharedSelf(this), &TRPaySuccessViewController::orderDetail, pf::ControlEvents::TouchUpInside);
    header->addSubview(detail);
    bottom = detail->frame().maxY();
    if (haveShareData_) {
        auto strip = redEnvelopeStrip(bottom + 18, "亲,您的订单已支付成功,送你幸运红包,打开看看吧!");
        header->addSubview(strip);
        bottom = strip->frame().maxY();
    }
    header->setFrame(pf::Rect(0, 0, w, bottom + 18));
    return header;
}

double TRPaySuccessViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return orderSourceType_ == 2 ? 60 : 64;
}

std::shared_ptr<pf::TableViewCell> TRPaySuccessViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                     const pf::IndexPath&) {
    if (orderSourceType_ == 2) return hotelDetailRow(tableView);
    auto cell = tableView.dequeueReusableCell("empty");
    if (!cell) cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "empty");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    return cell;
}

std::shared_ptr<pf::TableViewCell> TRPaySuccessViewController::hotelDetailRow(pf::TableView& tableView) {
    if (auto cell = tableView.dequeueReusableCell("hotelDetail")) return cell;
    const double w = pf::Screen::main().bounds().size.width;
    const int step = DisplayHelpers::fontStepForScreen();
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "hotelDetail");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto title = std::make_shared<pf::Label>(pf::Rect(15, 10, w - 60, 20));
    title->setText(kHotelDetailTitle);
    title->setFont(pf::Font::boldSystem(14 + step));
    title->setTextColor(pf::Color::black());
    cell->contentView()->addSubview(title);
    auto note = std::make_shared<pf::Label>(pf::Rect(15, 32, w - 60, 18));
    note->setText(kHotelDetailNote);
    note->setFont(pf::Font::system(12 + step));
    note->setTextColor(pf::Color::white(153 / 255.0));
    cell->contentView()->addSubview(note);
    auto contact = std::make_shared<pf::ImageView>(pf::Image::named("contactHotel"));
    const pf::Size size = contact->image() ? contact->image()->size() : pf::Size{16, 16};
    contact->setFrame(pf::Rect(w - 10 - size.width, (60 - size.height) / 2, size.width, size.height));
    cell->contentView()->addSubview(contact);
    auto rule = std::make_shared<pf::View>(pf::Rect(0, 59, w, 1));
    rule->backgroundColor = pf::Color::white(217 / 255.0);
    cell->contentView()->addSubview(rule);
    return cell;
}

void TRPaySuccessViewController::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, false);
    if (orderSourceType_ == 2) orderDetail();
}

void TRPaySuccessViewController::disRedPaperTap() {
    requestShareInfo();
    auto& social = pf::SocialShare::shared();
    pf::ShareContent content = shareContent_;
    content.name = "澜享汇";
    social.setWechatMessageType(4);
    for (auto target : {pf::SharePlatform::WechatSession, pf::SharePlatform::QQ, pf::SharePlatform::QZone}) {
        social.setContent(target, content);
    }
    pf::ShareContent moments = content;
    moments.title = shareContent_.text;
    moments.text = "";
    social.setContent(pf::SharePlatform::WechatTimeline, moments);
    const std::string account = AppSettings::shared().officialWeiboAccount();
    if (!account.empty()) social.followWeiboAccount(account);
    if (sharePanel_) sharePanel_->show();
}

void TRPaySuccessViewController::shareToTarget(long index) {
    static const pf::SharePlatform kTargets[] = {pf::SharePlatform::WechatSession, pf::SharePlatform::WechatTimeline,
                                                 pf::SharePlatform::QQ, pf::SharePlatform::QZone};
    if (index < 0 || index > 3) return;
    const bool qq = index >= 2;
    const bool installed =
        qq ? NotificationDataManager::sharedDataManager()->isQQInstalled() : pf::WeChatClient::shared().isInstalled();
    if (!installed) {
        pf::AlertView::create("信息提示",
                              qq ? "您还没有安装QQ客户端,暂不能使用该分享" : "您还没有安装微信客户端,暂不能使用该分享",
                              {}, "确定", {})
            ->show();
        return;
    }
    pf::SocialShare::shared().post(kTargets[index], [](int) {});
}

void TRPaySuccessViewController::backListPage() {
    auto nav = navigationController();
    if (!nav) return;
    nav->setNavigationBarHidden(false);
    if (orderPush_) {
        Router::popToReturnPoint(*this, {Routes::kReturnFlightOrderForm});
        return;
    }
    if (Router::popToReturnPoint(*this, {Routes::kReturnBookingOrOrders})) return;
    if (orderSourceType_ == 1) {
        Router::push(*this, Routes::kFlightOrderList);
    } else if (orderSourceType_ == 2) {
        Router::push(*this, Routes::kHotelOrderList, {.title = "酒店订单"});
    }
}

void TRPaySuccessViewController::backHome() { backListPage(); }

void TRPaySuccessViewController::orderDetail() {
    if (orderSourceType_ != 1 && orderSourceType_ != 2) return;
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false);
    if (orderSourceType_ == 1) {
        if (pf::contains(orderNum_, ",")) {
            Router::push(*this, Routes::kFlightOrderList);
        } else {
            Router::push(*this, Routes::kFlightOrderDetail, {.orderNum = orderNum_, .showHome = true});
        }
        return;
    }
    auto hotelPart = std::make_shared<TroubleModel>();
    hotelPart->hotelCode = hotelModel_["hotelId"].toString();
    hotelPart->roomCode = roomTypeId_;
    hotelPart->prepayYN = reserveType_ == 2 ? "Y" : "N";
    auto item = std::make_shared<PCMOrderListModel>();
    item->orderNum = orderNum_;
    item->orderType = "2";
    item->memberId = GlobalUtils::getMemberId();
    item->productName = productName_;
    item->totalAmount = totalPrice_;
    item->payAmount = payAmount_;
    item->orderStatus = "1";
    item->hotelbean = hotelPart;
    std::weak_ptr<TRPaySuccessViewController> weak = weakSelf(this);
    Router::pushForResult(*this, Routes::kHotelOrderDetail,
                          {.code = orderNum_, .model = item, .showNavigationRight = true},
                          [weak](const std::string& orderNum) {
                              if (auto page = weak.lock()) page->setOrderNum(orderNum);
                          });
}
