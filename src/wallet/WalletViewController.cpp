#include "wallet/WalletViewController.h"

#include <cstdio>
#include <cstdlib>

#include "base/Contracts.h"
#include "base/RootMenu.h"
#include "base/RootRoutes.h"
#include "base/Router.h"
#include "base/Routes.h"
#include "base/screens/HomeScreens.h"
#include "base/screens/OrdersScreens.h"
#include "base/screens/PointsScreens.h"
#include "base/screens/RedEnvelopeScreens.h"
#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/PCMAccountModel.h"
#include "core/PCMAccountScoreModel.h"
#include "core/PCMNWE+Payment.h"
#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/vendor/Analytics.h"
#include "widgets/RivoRadialProgressActivityIndicator.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr const char* kBottomCell = "bottomCell";
constexpr const char* kPointsUnit = "积分";
constexpr const char* kCashUnit = "元";
constexpr long kFirstBarTag = LYTabBar::kFirstTag;
constexpr long kLastBarTag = LYTabBar::kFirstTag + 3;

double widthUnit() { return DisplayHelpers::screenWidth() / 320; }
int walletStep() { return DisplayHelpers::screenFontStep(); }

// "<amount><unit>" in 25 + step, the unit in 14 + step.
pf::AttributedString amountText(const std::string& amount, const char* unit) {
    pf::AttributedString text(amount + unit);
    text.addFont(pf::Font::system(25 + walletStep()), {0, text.length()});
    text.addFont(pf::Font::system(14 + walletStep()), pf::rangeOf(text.string(), unit));
    return text;
}

// What a number of points is worth: "相当于<yuan>元现金", 500 points a yuan, of the integer value of
// the points, whatever follows their leading number (Amounts::integerValue: "1250.555" 1250, "1e3"
// 1; "-5" and past the ceiling 0); nothing above 0 is worth "0".
std::string cashValue(const std::string& points) {
    const long whole = Amounts::integerValue(points);
    if (whole <= 0) return "相当于0元现金";
    return pf::format("相当于%.2f元现金", double(whole) / 500.0);
}

// The stored points as the wallet shows them before the points reply.
std::string storedPoints() {
    const std::string stored = GlobalUtils::getTotalScore();
    return stored.empty() ? "0" : pf::replaceAll(stored, "(null)", "0");
}

// The text the service sent ("%@" of it: a missing value reads "(null)", a null one "<null>"); a
// value that is neither a text nor a number is no balance and reads as a missing one.
std::string sentText(const pf::Value& value) {
    if (value.isNull()) return "<null>";
    if (!value.isString() && !value.isInt() && !value.isDouble()) return "(null)";
    return value.toString();
}

}  // namespace

// ---- Set-up

void WalletViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    edgesForExtendedLayout = pf::RectEdge::None;
    view()->backgroundColor = pf::Color::rgb255(245, 245, 245);
    buildStrip();
    buildTable();
}

void WalletViewController::buildStrip() {
    const double W = DisplayHelpers::screenWidth();
    navView_ = std::make_shared<pf::View>(pf::Rect(0, 0, W, kStripHeight));
    navView_->backgroundColor = pf::Color::white();
    navView_->hidden = isPushView;
    auto title = std::make_shared<pf::Label>(pf::Rect(60, 27, W - 120, 30));
    title->setFont(pf::Font::system(19));
    title->setTextAlignment(pf::TextAlignment::Center);
    title->setText(kTitle);
    navView_->addSubview(title);
    auto back = std::make_shared<pf::Button>(pf::Rect(W - 42, 31, 22, 22));
    back->setImage(pf::Image::named(kStripArrow), pf::ControlState::Normal);
    back->accessibilityLabel = "返回";
    back->addTarget(sharedSelf(this), &WalletViewController::backPageHome, pf::ControlEvents::TouchUpInside);
    navView_->addSubview(back);
    auto line = std::make_shared<pf::View>(pf::Rect(0, kStripHeight - 1, W, 1));
    line->backgroundColor = pf::Color::rgb255(217, 217, 217);
    navView_->addSubview(line);
    std::weak_ptr<WalletViewController> weak = sharedSelf(this);
    navView_->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->gestureTap();
    }));
    view()->addSubview(navView_);
}

void WalletViewController::buildTable() {
    const double top = isPushView ? 0 : kStripHeight;
    const pf::Rect b = view()->bounds();
    walletTableView_ = std::make_shared<pf::TableView>(pf::Rect(0, top, b.width(), b.height() - top));
    walletTableView_->accessibilityIdentifier = "walletTable";
    walletTableView_->backgroundColor = pf::Color::clear();
    walletTableView_->bounces = false;
    walletTableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    auto self = sharedSelf(this);
    walletTableView_->setDataSource(self);
    walletTableView_->setDelegate(self);
    const double W = DisplayHelpers::screenWidth();
    walletTableView_->registerClass(ScoreOprationCell::kIdentifier, [W] { return ScoreOprationCell::create(W / 320 * 170); });
    walletTableView_->registerClass(ScoreOprationCenterCell::kIdentifier, [] { return ScoreOprationCenterCell::create(); });
    walletTableView_->registerClass(CashOprationCell::kIdentifier, [W] { return CashOprationCell::create(W / 320 * 170); });
    std::weak_ptr<WalletViewController> weak = self;
    auto indicator = PullToRefresh::addPullToRefreshActionHandler(walletTableView_, [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->getTotalScore();
        s->getWalletMoney();
    });
    indicator->setSize({30, 30});
    indicator->setBorderColor(pf::Color::rgb255(240, 60, 70));
    indicator->setBorderWidth(3.0);
    view()->addSubview(walletTableView_);
}

// ---- Balances

bool WalletViewController::onScreen() {
    // The container shows its five panes together; a pane off the screen has not come into view.
    const pf::Rect shown = view()->convertRectTo(view()->bounds(), nullptr);
    return shown.intersects(pf::Screen::main().bounds());
}

void WalletViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (isPushView) {
        if (auto nav = navigationController()) nav->setNavigationBarHidden(false, false);
    } else if (!onScreen()) {
        return;
    }
    firstLoad_ = pf::UserDefaults::standard().stringForKey(RootMenu::kFirstLoadKey).value_or("");
    showMode();
    if (walletType_ != kLoggedOut && firstLoad_ != "YES") {
        getTotalScore();
        getWalletMoney();
    }
}

void WalletViewController::requestWalletData() {
    showMode();
    if (walletType_ == kLoggedOut) return;
    getTotalScore();
    getWalletMoney();
}

void WalletViewController::showMode() {
    if (GlobalUtils::getMemberId().empty()) {
        totalScore_ = "0";
        walletType_ = kLoggedOut;
    } else {
        walletType_ = kPointsView;
        totalScore_ = storedPoints();
    }
    // The rows follow the mode at once: a member left in the cash view sees the points view again.
    reloadTable();
}

void WalletViewController::reloadTable() {
    if (walletTableView_) walletTableView_->reloadData();
}

void WalletViewController::getTotalScore() {
    if (!isViewLoaded()) return;
    ViewLoading::beginLoading(view());
    std::weak_ptr<WalletViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::queryScore(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        ViewLoading::endLoading(s->view());
        PullToRefresh::stopRefreshAnimation(*s->walletTableView_);
        if (reply.failed()) return;
        // Only an accepted reply is the balance: a refusal (or the empty reply of a login that
        // ended) keeps the stored and shown points, as the home pane does.
        if (reply.accepted()) {
            const std::string sent = sentText(reply.data["usable_score"]);
            auto& defaults = pf::UserDefaults::standard();
            defaults.setString(GlobalUtils::kTotalScoreKey, sent);
            defaults.synchronize();
            s->totalScore_ = DisplayHelpers::zeroIfNullText(pf::Value(sent));
        }
        s->reloadTable();
    }));
}

void WalletViewController::getWalletMoney() {
    std::weak_ptr<WalletViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::walletMoney(GlobalUtils::getMemberId(), [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s || reply.failed()) return;
        if (reply.accepted()) {
            auto money = reply.record<PCMAccountMoneyModel>();
            s->totalMoney_ = money && !money->bamances.empty() ? money->bamances : "0";
        }
        s->reloadTable();
    }));
}

// ---- The table

long WalletViewController::numberOfRowsInSection(pf::TableView&, long) { return walletType_ == kCashView ? 2 : 3; }

double WalletViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    switch (indexPath.row) {
    case 0: return widthUnit() * 170;
    case 1: return widthUnit() * 236 + 28;
    default: return kBottomBarHeight;
    }
}

std::shared_ptr<pf::TableViewCell> WalletViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                              const pf::IndexPath& indexPath) {
    auto self = sharedSelf(this);
    if (indexPath.row == 0) {
        if (walletType_ == kLoggedOut) {
            auto cell = std::static_pointer_cast<ScoreOprationCell>(tableView.dequeueReusableCell(ScoreOprationCell::kIdentifier));
            cell->delegate = std::weak_ptr<ScoreOprationCellDelegate>(self);
            return cell;
        }
        auto cell = std::static_pointer_cast<CashOprationCell>(tableView.dequeueReusableCell(CashOprationCell::kIdentifier));
        cell->delegate = std::weak_ptr<CashOprationDelegate>(self);
        fillSummary(*cell);
        return cell;
    }
    if (indexPath.row == 1) {
        if (walletType_ == kCashView) return noticeCell();
        return operationsCell(tableView, heightForRowAtIndexPath(tableView, indexPath));
    }
    return bottomBarCell();
}

void WalletViewController::fillSummary(CashOprationCell& cell) const {
    const int k = walletStep();
    // Both balances show as the service wrote them, whatever they read as ("1080.555", which every
    // payment counts as 1080; "-1.5"; "00012"), "0" when there is none; the points are worth their
    // integer value.
    const std::string& points = totalScore_;
    cell.wallet_state()->setAttributedText(amountText(totalMoney_.empty() ? "0" : totalMoney_, kCashUnit));
    cell.myMoney()->setFont(pf::Font::system(13 + k));
    cell.myMoney()->setText("现金账户");
    cell.myscore()->setAttributedText(amountText(points.empty() ? "0" : points, kPointsUnit));
    cell.transitionMoney()->setFont(pf::Font::system(13 + k));
    cell.transitionMoney()->setText(cashValue(points));
    cell.showHalf(walletType_ != kCashView);
}

std::shared_ptr<pf::TableViewCell> WalletViewController::operationsCell(pf::TableView& tableView, double height) {
    auto cell = std::static_pointer_cast<ScoreOprationCenterCell>(
        tableView.dequeueReusableCell(ScoreOprationCenterCell::kIdentifier));
    auto self = sharedSelf(this);
    cell->delegate = std::weak_ptr<ScoreOprationCenterDelegate>(self);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    const auto& topUp = cell->integralButton();
    topUp->setTitle(kTopUpTitle, pf::ControlState::Normal);
    topUp->removeTarget(this);
    topUp->addTarget(self, &WalletViewController::integralButtonClick, pf::ControlEvents::TouchUpInside);
    const double W = DisplayHelpers::screenWidth();
    cell->top_back_imgae_height = widthUnit() * 118;
    cell->bottom_back_image_height = widthUnit() * 118;
    cell->left_top_button_width = (W - 20) * 0.5;
    cell->left_top_label_centery = height / 10;
    cell->right_top_label_centery = -(height / 10);
    cell->bottom_right_label_center = -(widthUnit() * 10);
    cell->left_bottom_label_center = widthUnit() * 10;
    cell->setNeedsLayout();
    return cell;
}

std::shared_ptr<pf::TableViewCell> WalletViewController::bottomBarCell() {
    const double W = DisplayHelpers::screenWidth();
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, kBottomCell);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto line = std::make_shared<pf::View>(pf::Rect(0, 0, W, 1));
    line->backgroundColor = pf::Color::rgb255(217, 217, 217, 0.7);
    cell->contentView()->addSubview(line);
    auto bar = LYTabBar::create(pf::Rect(0, 0, W, 100));
    bar->setDelegate(std::weak_ptr<LYTabBarDelegate>(sharedSelf(this)));
    for (auto [image, title] : {std::pair{"walletTabButton1", "订单"}, std::pair{"qianbao_manager", "钱包管理"},
                                std::pair{"walletTabButton4", "钱包充值"}, std::pair{"walletTabButton3", "全部服务"}}) {
        bar->addButtonWithImage(image, image, title);
    }
    cell->contentView()->addSubview(bar);
    return cell;
}

std::shared_ptr<pf::TableViewCell> WalletViewController::noticeCell() {
    const double W = DisplayHelpers::screenWidth();
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, kBottomCell);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    const struct {
        const char* text;
        pf::Rect frame;
    } lines[] = {{"多谢您的关注", {10, 80, W - 20, 20}},
                 {"本服务正在全力建设中", {10, 100, W - 20, 25}},
                 {"完成后会第一时间向你发出体验邀请", {10, 120, W - 20, 25}}};
    for (const auto& l : lines) {
        auto label = std::make_shared<pf::Label>(l.frame);
        label->backgroundColor = pf::Color::clear();
        label->setFont(pf::Font::system(16));
        label->setTextColor(pf::Color::rgb255(112, 112, 112));
        label->setTextAlignment(pf::TextAlignment::Center);
        label->setText(l.text);
        cell->contentView()->addSubview(label);
    }
    return cell;
}

// ---- The summary row's halves

void WalletViewController::integralClick(pf::Button&) {
    if (walletType_ != kCashView) return;
    walletType_ = kPointsView;
    reloadTable();
}

void WalletViewController::cashClick(pf::Button&) {
    if (walletType_ != kPointsView) return;
    walletType_ = kCashView;
    reloadTable();
}

// ---- Actions

void WalletViewController::oprationClick(pf::Button& button) {
    switch (button.tag) {
    case 10: act(Target::Exchange); break;
    case 11: act(Target::Entertainment); break;
    case 12: act(Target::PointsRecord); break;
    case 13: act(Target::RedEnvelopes); break;
    default: break;
    }
}

void WalletViewController::integralButtonClick() { act(Target::TopUp); }

void WalletViewController::tabBar(LYTabBar&, long index) {
    // The bar reports its first button as it is added, before the button has its tag.
    if (index < kFirstBarTag || index > kLastBarTag) return;
    constexpr Target targets[] = {Target::Orders, Target::Manage, Target::Recharge, Target::AllServices};
    act(targets[index - kFirstBarTag]);
}

void WalletViewController::act(Target target) {
    const std::vector<const char*> events = [target]() -> std::vector<const char*> {
        switch (target) {
        case Target::Exchange: return {"purse_exchange"};
        case Target::Entertainment: return {"purse_entertainment"};
        case Target::PointsRecord: return {"purse_useDetailed", "points_list_base"};
        case Target::RedEnvelopes: return {"redpaper_home"};
        case Target::TopUp: return {"points_payment"};
        case Target::Orders: return {};
        case Target::Manage: return {"wallet_manage"};
        case Target::Recharge: return {"wallet_payment"};
        case Target::AllServices: return {"all_service"};
        }
        return {};
    }();
    for (const char* event : events) pf::Analytics::shared().event(event);
    const bool free = target == Target::Exchange || target == Target::Entertainment;
    if (free || GlobalUtils::isUserLogin()) {
        open(target);
        return;
    }
    std::weak_ptr<WalletViewController> weak = sharedSelf(this);
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [weak, target](const Contracts::LoggedIn&) {
        if (auto s = weak.lock()) s->open(target);
    });
}

void WalletViewController::open(Target target) {
    auto nav = navigationController();
    if (!nav) return;
    switch (target) {
    case Target::Exchange:
        pushViewController(Router::screen(Routes::kSelection, {.isPushView = true}));
        break;
    case Target::Entertainment:
        pushViewController(Router::screen(Routes::kGamesHome, {.isPushView = true}));
        break;
    case Target::PointsRecord:
        pushViewController(Router::screen(Routes::kScoreRecord, {.totalScore = totalScore_}));
        break;
    case Target::RedEnvelopes: Router::push(*this, Routes::kRedEnvelope); break;
    case Target::TopUp:
        pushViewController(Router::screen(Routes::kScoreRecharge, {.rechargeType = 0}));
        break;
    case Target::Orders:
        Router::push(*this, Routes::kOrderListWaitPay, {.orderStatus = "1", .title = "我的订单"});
        break;
    case Target::Manage: pushViewController(Router::screen(Routes::kScoreLockSettings)); break;
    case Target::Recharge:
        pushViewController(Router::screen(Routes::kScoreRecharge, {.rechargeType = 0, .isBack = true}));
        break;
    case Target::AllServices: pushViewController(Router::screen(Routes::kTotalServe)); break;
    }
}

void WalletViewController::pushViewController(const std::shared_ptr<pf::ViewController>& screen) {
    auto nav = navigationController();
    if (!nav || !screen) return;
    nav->setNavigationBarHidden(false, false);
    nav->pushViewController(screen, true);
}

void WalletViewController::loginClick(pf::Button&) {
    if (GlobalUtils::isUserLogin()) return;
    std::weak_ptr<WalletViewController> weak = sharedSelf(this);
    Router::perform(Contracts::kLogin, {}, sharedSelf(this), [weak](const Contracts::LoggedIn&) {
        auto s = weak.lock();
        if (!s) return;
        s->walletType_ = kPointsView;
        s->totalScore_ = storedPoints();
        s->getTotalScore();
        s->getWalletMoney();
        s->reloadTable();
        Router::perform(Routes::kWalletLogin, {}, s);
    });
}

// ---- The navigation strip

void WalletViewController::gestureTap() {
    Router::perform(Routes::kPane, {.state = RootMenu::kHome, .animated = true}, sharedSelf(this));
}

void WalletViewController::backPageHome() {
    Router::perform(Routes::kReturnToContainer, {.state = RootMenu::kHome, .popAnimated = false, .stateAnimated = true},
                    sharedSelf(this));
}
