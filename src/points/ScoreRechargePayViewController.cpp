#include "points/ScoreRechargePayViewController.h"

#include "base/PaymentFlow.h"
#include "base/RootRoutes.h"
#include "base/Router.h"
#include "core/AppSettings.h"
#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/OpenUrlHandling.h"
#include "core/SharedSelf.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "points/ScoreRechargeCells.h"

namespace {

constexpr const char* kMethodTitles[] = {"微信支付", "支付宝"};
constexpr const char* kMethodIcons[] = {"wechatpay", "zhifubaopayblue"};
constexpr long kPointsPerYuan = 500;

const pf::Color kGrey = pf::Color::rgb255(112, 112, 112);
const pf::Color kRed = pf::Color::rgb255(240, 60, 70);

double payWidth() { return pf::Screen::main().bounds().size.width; }
// The yuan of the order by their integer value: as the cost the wallet must cover
// (Amounts::requiredValue: past the ceiling no balance covers it), and as the worth shown
// (Amounts::integerValue: past the ceiling it is worth nothing).
long moneyCost(const std::string& money) { return Amounts::requiredValue(money); }
long moneyWorth(const std::string& money) { return Amounts::integerValue(money); }

// The 0.5-point line under a row.
void addRowLine(pf::TableViewCell& cell, double height) {
    auto line = std::make_shared<pf::View>(pf::Rect(0, height - 0.5, payWidth(), 0.5));
    line->backgroundColor = pf::Color::rgb255(224, 224, 224);
    cell.contentView()->addSubview(line);
}

std::shared_ptr<pf::TableViewCell> freshCell(const char* id) {
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, id);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    return cell;
}

}  // namespace

ScoreRechargePayViewController::ScoreRechargePayViewController(Order order) : order_(std::move(order)) {}

ScoreRechargePayViewController::~ScoreRechargePayViewController() = default;

void ScoreRechargePayViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    edgesForExtendedLayout = pf::RectEdge::None;
    payTableView_ = std::make_shared<pf::TableView>(pf::Screen::main().bounds(), pf::TableViewStyle::Plain);
    auto self = sharedSelf(this);
    payTableView_->setDataSource(self);
    payTableView_->setDelegate(self);
    payTableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    payTableView_->separatorColor = pf::Color::clear();
    view()->addSubview(payTableView_);

    // The wallet and the WeChat order go through the shared flow with this screen's texts: the
    // debit is always "10" (the service's way for a top-up), the keypad the points one, and the
    // order request reads "加载中...". A balance below zero reads as the saved cash balance; one
    // that has not come reads as 0.
    PaymentFlow::Config pay;
    pay.orderNum = order_.orderNum;
    pay.prodType = order_.prodType;
    pay.consumeWay = "10";
    pay.totalMoney = std::to_string(moneyCost(order_.money));
    pay.walletAmount = moneyCost(order_.money);
    pay.negativeBalanceReadsSaved = true;
    pay.busyWhileOrdering = true;
    pay.orderingText = "加载中...";
    pay.keypadTitleType = 0;
    pay.keypadDebitReadsData = true;
    pay.appCancelledText = "用户中途取消";
    pay.takesAppPaid = true;
    std::weak_ptr<ScoreRechargePayViewController> weak = self;
    pay.confirmed = [weak](const PaymentFlow::Paid&) {
        if (auto s = weak.lock()) s->returnAfterPayment();
    };
    payment_ = std::make_shared<PaymentFlow>(*this, std::move(pay));
    payment_->loadBalance();
}

void ScoreRechargePayViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    payment_->setListening(true);
    // The payment web page's return comes to the shown screen.
    std::weak_ptr<ScoreRechargePayViewController> weak = sharedSelf(this);
    OpenUrlHandling::setPointsPaymentTaker([weak](int type) {
        auto s = weak.lock();
        if (!s || !s->isAppeared() || !s->waitingForWebResult_) return false;
        s->fromWebHtmlWithType(type);
        return true;
    });
}

void ScoreRechargePayViewController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    payment_->setListening(false);
}

// ---- The list ----

double ScoreRechargePayViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (indexPath.section == 0 && indexPath.row == 1 && !order_.ismoney) return 80;
    return 60;
}

std::shared_ptr<pf::View> ScoreRechargePayViewController::viewForHeaderInSection(pf::TableView&, long section) {
    if (section != 1) return nullptr;
    auto header = std::make_shared<pf::View>(pf::Rect(0, 0, payWidth(), 12));
    header->backgroundColor = pf::Color::rgb255(239, 239, 239);
    header->addSubview(pointsLabel(pf::Rect(15, 0, payWidth() - 30, 12), "选择支付方式", 14, pf::Color::rgb255(77, 77, 77)));
    return header;
}

std::shared_ptr<pf::TableViewCell> ScoreRechargePayViewController::cellForRowAtIndexPath(
    pf::TableView& tableView, const pf::IndexPath& indexPath) {
    if (indexPath.section == 0) return amountCell(tableView, indexPath.row);
    if (indexPath.row < 2) return methodCell(tableView, indexPath.row);
    return payButtonCell(tableView);
}

std::shared_ptr<pf::TableViewCell> ScoreRechargePayViewController::amountCell(pf::TableView&, long row) {
    auto cell = freshCell("amount");
    const double height = row == 1 && !order_.ismoney ? 80 : 60;
    if (row == 0) {
        cell->contentView()->addSubview(pointsLabel(pf::Rect(15, 20, 80, 20), "充值账户", 17, kGrey));
        cell->contentView()->addSubview(pointsLabel(pf::Rect(100, 20, payWidth() - 115, 20), GlobalUtils::getMobile(), 17, kRed));
    } else {
        cell->contentView()->addSubview(pointsLabel(pf::Rect(15, 20, 80, 20), "充值金额", 17, kGrey));
        cell->contentView()->addSubview(pointsLabel(pf::Rect(100, 20, 120, 20), order_.money, 17, kRed));
        cell->contentView()->addSubview(pointsLabel(pf::Rect(payWidth() - 35, 20, 20, 20), "元", 17, kRed));
        if (!order_.ismoney) {
            const std::string worth = pf::format("价值%ld积分", moneyWorth(order_.money) * kPointsPerYuan);
            cell->contentView()->addSubview(
                pointsLabel(pf::Rect(100, 48, payWidth() - 115, 16), worth, 13, pf::Color::lightGray()));
        }
    }
    addRowLine(*cell, height);
    return cell;
}

std::shared_ptr<pf::TableViewCell> ScoreRechargePayViewController::methodCell(pf::TableView&, long row) {
    auto cell = freshCell("method");
    auto icon = std::make_shared<pf::ImageView>(pf::Rect(15, 15, 30, 30));
    icon->setImage(pf::Image::named(kMethodIcons[row]));
    cell->contentView()->addSubview(icon);
    cell->contentView()->addSubview(pointsLabel(pf::Rect(60, 20, 150, 20), kMethodTitles[row], 16, pf::Color::black()));
    auto mark = std::make_shared<pf::ImageView>(pf::Rect(payWidth() - 40, 20, 20, 20));
    mark->setImage(pf::Image::named(selectPayType_ == row ? "circleBoxSelected" : "circleBoxNormal"));
    mark->accessibilityIdentifier = selectPayType_ == row ? "selectedPayWay" : "";
    cell->contentView()->addSubview(mark);
    addRowLine(*cell, 60);
    return cell;
}

std::shared_ptr<pf::TableViewCell> ScoreRechargePayViewController::payButtonCell(pf::TableView&) {
    auto cell = freshCell("pay");
    auto button = std::make_shared<pf::Button>(pf::Rect(20, 10, payWidth() - 40, 40));
    button->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Normal);
    button->setTitle(kPayTitle, pf::ControlState::Normal);
    button->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    button->titleLabel()->setFont(pf::Font::boldSystem(18 + DisplayHelpers::fontStepForScreen()));
    button->addTarget(sharedSelf(this), &ScoreRechargePayViewController::recharge_pay, pf::ControlEvents::TouchUpInside);
    cell->contentView()->addSubview(button);
    // The cash wallet has no mark: the row's margin beside the button names the choice, and a
    // touch there goes on to the row.
    auto choice = std::make_shared<pf::View>(pf::Rect(0, 0, 20, 60));
    choice->accessibilityIdentifier = kWalletChoice;
    choice->userInteractionEnabled = false;
    cell->contentView()->addSubview(choice);
    return cell;
}

void ScoreRechargePayViewController::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    tableView.deselectRow(indexPath, false);
    if (indexPath.section != 1 || indexPath.row > 2) return;
    // The pay-button row chooses the cash wallet, which has no mark of its own.
    selectPayType_ = indexPath.row;
    tableView.reloadData();
}

// ---- Paying ----

void ScoreRechargePayViewController::recharge_pay() {
    waitingForWebResult_ = false;
    auto& analytics = pf::Analytics::shared();
    switch (selectPayType_) {
        case 2:
            analytics.event("points_pay_qianbao");
            payment_->pay(PaymentFlow::Way::Wallet);
            break;
        case 1:
            analytics.event(order_.ismoney ? "wallet_pay_zhifubao" : "points_pay_zhifubao");
            toHtmlAlipayWithType(1);
            break;
        case 0:
            analytics.event("points_pay_weixin");
            toHtmlAlipayWithType(2);
            break;
        default: customAlert("请选择支付方式");
    }
}

void ScoreRechargePayViewController::toHtmlAlipayWithType(long type) {
    const std::string host = AppSettings::shared().mainHost();
    std::string address;
    if (type == 1) address = host + "pay/alipay/goWapPay?orderNum=" + order_.orderNum;
    if (type == 2) address = pf::format("%s%s%ld", host.c_str(), "html/iosOpenAppPay.html?type=", type);
    if (address.empty()) return;
    waitingForWebResult_ = true;
    pf::Application::shared().openURL(address);
}

void ScoreRechargePayViewController::fromWebHtmlWithType(int type) {
    if (!waitingForWebResult_) return;
    waitingForWebResult_ = false;
    switch (type) {
        case kWebCancelled: customAlert("用户中途取消支付"); break;
        case kWebPaid: paidAlert(); break;
        case kWebStartWeChatPay: payment_->pay(PaymentFlow::Way::WeChat); break;
        default: break;
    }
}

void ScoreRechargePayViewController::paidAlert() {
    std::weak_ptr<ScoreRechargePayViewController> weak = sharedSelf(this);
    showAlertViewWithTitle("提示", PaymentFlow::kPaid, {}, "确定", [weak](long) {
        if (auto s = weak.lock()) s->returnAfterPayment();
    });
}

void ScoreRechargePayViewController::returnAfterPayment() {
    if (auto back = order_.returnToOpener) {
        back();
        return;
    }
    Router::perform(Routes::kReturnToContainer, {.state = RootMenu::kWallet}, sharedSelf(this));
}
