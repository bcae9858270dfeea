#include "home/discover/TotalServeViewController.h"

#include "base/BannerPushManager.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/HomeScreens.h"
#include "base/screens/HotelScreens.h"
#include "base/screens/LotteryScreens.h"
#include "base/screens/MessagesScreens.h"
#include "base/screens/OrdersScreens.h"
#include "base/screens/PointsScreens.h"
#include "base/screens/WalletScreens.h"
#include "base/screens/FlightScreens.h"
#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Label.h"

void TotalServeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    const auto screen = pf::Screen::main().bounds().size;
    tableview_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height), pf::TableViewStyle::Grouped);
    auto self = sharedSelf(this);
    tableview_->setDataSource(self);
    tableview_->setDelegate(self);
    view()->addSubview(tableview_);
    totalServeArray_ = {"购物", "便捷", "娱乐"};
    titles_ = {{"机票", "酒店"}, {"钱包", "我的订单", "代金券", "我的信使", "充值"}, {"抽奖", "积分时时乐", "时来运转"}};
    images_ = {{"score_totalserve_flight", "score_totalserve_hotel"},
               {"score_totalserve_score", "score_totalserve_mine", "score_totalserve_raffle", "score_totalserve_manage",
                "score_totalserve_recharge"},
               {"score_totalserve_choujiang", "shishile", "score_totalserve_change"}};
    tableview_->registerClass(TotalServeCell::kIdentifier, [] { return TotalServeCell::ReturnTotalServeCell(); });
    tableview_->setTableFooterView(std::make_shared<pf::View>(pf::Rect(0, 0, screen.width, 46)));
}

void TotalServeViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    setTitle(kTitle);
}

void TotalServeViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    setTitle("");
}

std::shared_ptr<pf::TableViewCell> TotalServeViewController::cellForRowAtIndexPath(pf::TableView&,
                                                                                   const pf::IndexPath& indexPath) {
    // A new row each time: the rows are few and never reload.
    const size_t section = size_t(indexPath.section);
    auto cell = TotalServeCell::ReturnTotalServeCell();
    cell->setDelegate(std::weak_ptr<TotalServeCellDelegate>(sharedSelf(this)));
    cell->titleLabel()->setText(totalServeArray_[section]);
    cell->titleLabel()->setFont(pf::Font::boldSystem(14 + DisplayHelpers::fontStepForScreen()));
    cell->titleLabel()->setTextColor(pf::Color::rgb255(77, 77, 77));
    cell->setToSection(indexPath.section);
    cell->setTotalServeArray(titles_[section]);
    cell->setImageArray(images_[section]);
    return cell;
}

double TotalServeViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    return DisplayHelpers::widthScale(indexPath.section == 1 ? 160 : 80) + 35;
}

void TotalServeViewController::prama(const std::string& code) {
    auto nav = navigationController();
    if (!nav) return;
    std::shared_ptr<pf::ViewController> target;
    switch (Amounts::leadingInteger(code)) {
    case 0: target = Router::screen(Routes::kFlightSearch); break;
    case 1: target = Router::screen(Routes::kHotelSearch); break;
    case 10:
        target = Router::screen(Routes::kWallet, {.isPushView = true});
        nav->setNavigationBarHidden(false, false);
        break;
    case 11:
        target = Router::screen(Routes::kOrderListWaitPay, {.orderStatus = "1", .title = kOrdersTitle});
        break;
    case 12: target = Router::screen(Routes::kCoupons); break;
    case 13: target = Router::screen(Routes::kNotificationCenter); break;
    case 14: target = Router::screen(Routes::kScoreRecharge, {.rechargeType = 0}); break;
    case 20: target = Router::screen(Routes::kLotteryHall, {.gametype = 0}); break;
    case 21: target = Router::screen(Routes::kLotteryHall, {.gametype = 1}); break;
    case 22:
        target = Router::screen(Routes::kGameWeb, {.title = BannerPushManager::kSlotGameTitle,
                                                   .url = BannerPushManager::slotGameAddress(GlobalUtils::getMemberId())});
        break;
    default: break;
    }
    if (target) nav->pushViewController(target, true);
}
