#include "base/PaymentFlow.h"

#include <algorithm>

#include "base/BaseViewController.h"
#include "base/Router.h"
#include "base/screens/AccountScreens.h"
#include "base/Routes.h"
#include "core/Amounts.h"
#include "core/GlobalUtils+Member.h"
#include "core/GlobalUtils+Secrets.h"
#include "core/NotificationDataManager.h"
#include "core/PCMAccountModel.h"
#include "core/PCMNWE+Payment.h"
#include "core/SecurityDetails.h"
#include "core/ServiceReply.h"
#include "core/StringCommon.h"
#include "core/WeChatPayOrderModel.h"
#include "platform/controllers/AlertView.h"
#include "platform/foundation/Strings.h"
#include "platform/vendor/AlipayClient.h"
#include "platform/vendor/WeChatClient.h"
#include "widgets/ProgressOverlayPCM.h"

const std::vector<PaymentFlow::Kind>& PaymentFlow::kinds() {
    static const std::vector<Kind> all = {{Way::Alipay, "支付宝支付", "zhifubaopayblue"},
                                          {Way::WeChat, "微信支付", "wechatpay"},
                                          {Way::Wallet, "钱包支付", "es_pay"}};
    return all;
}

const PaymentFlow::Kind& PaymentFlow::kind(Way way) { return kinds()[size_t(way)]; }

PaymentFlow::PaymentFlow(BaseViewController& screen, Config config)
    : screen_(std::static_pointer_cast<BaseViewController>(screen.shared_from_this())), config_(std::move(config)) {}

PaymentFlow::~PaymentFlow() { stopWaitingForWeChat(); }

std::shared_ptr<BaseViewController> PaymentFlow::screen() const { return screen_.lock(); }

// ---- Balance and payment password ----

void PaymentFlow::loadBalance(std::function<void()> then) {
    auto s = screen();
    if (!s) return;
    std::weak_ptr<PaymentFlow> weak = weak_from_this();
    s->requests().add(PCMNWE::walletMoney(GlobalUtils::getMemberId(), [weak, then](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self) return;
        if (reply.accepted()) {
            auto money = reply.record<PCMAccountMoneyModel>();
            self->balance_ = Amounts::signedIntegerValue(money ? money->bamances : std::string());
        }
        if (then) then();
    }));
}

void PaymentFlow::refreshSecurityDetails(std::function<void()> then) {
    auto s = screen();
    if (!s) return;
    s->requests().add(PCMNWE::detailsSecurity(GlobalUtils::getMemberId(), [then](const ServiceReply& reply) {
        if (!reply.accepted()) return;
        SecurityDetails::savePayment(reply.data);
        if (then) then();
    }));
}

// ---- Paying ----

void PaymentFlow::pay(Way way) {
    // No payment of an amount below zero or past the ceiling, and no debit of 0 or of what is no
    // whole amount, is asked for: refused as a failure, nothing posted.
    if (!Amounts::payable(config_.walletAmount) || !Amounts::payable(config_.totalMoney)) {
        auto page = screen();
        if (!page) return;
        if (!config_.problemText.empty()) return showProblem();
        page->showAlertViewWithTitle("提示", kRequestFailed, {}, "确定", nullptr);
        return;
    }
    switch (way) {
        case Way::Alipay: return requestPayment(true);
        case Way::WeChat: return requestPayment(false);
        case Way::Wallet: return walletPay();
    }
}

void PaymentFlow::showProblem() {
    if (auto s = screen()) s->customAlert(config_.problemText);
}

void PaymentFlow::requestPayment(bool alipay) {
    auto s = screen();
    if (!s) return;
    if (config_.busyWhileOrdering) ProgressOverlayPCM::showMessagePCM(config_.orderingText);
    std::weak_ptr<PaymentFlow> weak = weak_from_this();
    s->requests().add(PCMNWE::payOrder(alipay, config_.orderNum, config_.prodType, [weak, alipay](const ServiceReply& reply) {
        auto self = weak.lock();
        auto page = self ? self->screen() : nullptr;
        if (!page) return;
        if (self->config_.busyWhileOrdering) ProgressOverlayPCM::hideHUDPCM();
        self->rewardPoints_.clear();
        if (!self->config_.problemText.empty()) {
            if (!reply.accepted()) return self->showProblem();
        } else if (reply.failed()) {
            page->showAlertViewWithTitle("提示", kRequestFailed, {}, "确定", nullptr);
            return;
        }
        if (alipay) {
            self->alipayAnswered(reply);
        } else {
            self->wechatAnswered(reply);
        }
    }));
}

void PaymentFlow::alipayAnswered(const ServiceReply& reply) {
    if (!reply.accepted()) return;
    rewardPoints_ = PCMNWE::payReplyTotalCount(reply);
    std::weak_ptr<PaymentFlow> weak = weak_from_this();
    pf::AlipayClient::shared().payOrder(reply.data.toString(), kAlipayScheme, [weak](const pf::Value& result) {
        auto self = weak.lock();
        auto page = self ? self->screen() : nullptr;
        if (!page) return;
        const std::string status = result["resultStatus"].toString();
        if (status == "9000") {
            self->confirmAppPaid();
        } else if (status == "6001") {
            page->customAlert("用户中途取消");
        } else {
            page->customAlert(result["memo"].toString());
        }
    });
}

void PaymentFlow::wechatAnswered(const ServiceReply& reply) {
    auto page = screen();
    if (!page) return;
    if (!reply.accepted()) {
        page->showAlertViewWithTitle("提示信息", "服务器返回错误，未获取到json对象", {}, "OK", nullptr);
        return;
    }
    if (PCMNWE::payReplyRetcode(reply) != 0) return;
    auto order = reply.record<WeChatPayOrderModel>();
    if (!order) order = std::make_shared<WeChatPayOrderModel>();
    pf::WeChatPayRequest request;
    request.partnerId = order->partnerid;
    request.prepayId = order->prepayid;
    request.package = "Sign=WXPay";
    request.nonceStr = order->noncestr;
    request.timeStamp = std::to_string(Amounts::leadingInteger(order->timestamp));
    request.sign = order->sign;
    auto& wechat = pf::WeChatClient::shared();
    if (!wechat.isInstalled()) {
        page->showAlertViewWithTitle("提示", "您还没有安装微信客户端", {}, "确定", nullptr);
        return;
    }
    rewardPoints_ = PCMNWE::payReplyTotalCount(reply);
    // Only this request's result counts, and only once: heard from now to the first result.
    stopWaitingForWeChat();
    waitingForWeChat_ = true;
    std::weak_ptr<PaymentFlow> weak = weak_from_this();
    wxpayToken_ = NotificationDataManager::sharedDataManager()->wxpay_type.observe(
        std::weak_ptr<void>(shared_from_this()), [weak](const auto&, const NotificationDataManager::OptionalText& type) {
            if (auto self = weak.lock()) self->wechatResult(type);
        });
    if (!wechat.sendPayRequest(request)) stopWaitingForWeChat();
}

void PaymentFlow::wechatResult(const std::optional<std::string>& type) {
    if (!waitingForWeChat_ || !listening_) return;
    stopWaitingForWeChat();
    if (type && *type == kWeChatSuccess) {
        confirmAppPaid();
    } else if (auto page = screen(); page && !config_.appCancelledText.empty()) {
        page->showAlertViewWithTitle("提示", config_.appCancelledText, {}, "确定", nullptr);
    }
}

void PaymentFlow::confirmAppPaid() {
    auto page = screen();
    if (!page) return;
    if (!config_.askPaid) {
        if (config_.takesAppPaid) return showPaid({rewardPoints_, false});
        page->showAlertViewWithTitle("提示", kConfirming, {}, "确定", nullptr);
        return;
    }
    ProgressOverlayPCM::showMessagePCM(kPaying);
    std::weak_ptr<PaymentFlow> weak = weak_from_this();
    page->requests().add(config_.askPaid([weak](bool paid) {
        auto self = weak.lock();
        auto p = self ? self->screen() : nullptr;
        if (!p) return;
        ProgressOverlayPCM::hideHUDPCM();
        if (paid) {
            self->showPaid({self->rewardPoints_, false});
        } else {
            p->showAlertViewWithTitle("提示", kConfirming, {}, "确定", nullptr);
        }
    }));
}

void PaymentFlow::stopWaitingForWeChat() {
    if (waitingForWeChat_) NotificationDataManager::sharedDataManager()->wxpay_type.removeObserver(wxpayToken_);
    waitingForWeChat_ = false;
}

// ---- The wallet ----

void PaymentFlow::walletPay() {
    if (balance_ || !config_.waitsForBalance) {
        walletPayWithBalance(balance_.value_or(0));
        return;
    }
    // The balance has not come yet: ask for it and decide on its answer.
    ProgressOverlayPCM::showMessagePCM(kPaying);
    std::weak_ptr<PaymentFlow> weak = weak_from_this();
    loadBalance([weak] {
        auto self = weak.lock();
        auto page = self ? self->screen() : nullptr;
        if (!page) return;
        ProgressOverlayPCM::hideHUDPCM();
        if (!self->balance_) {
            page->showAlertViewWithTitle("提示", kRequestFailed, {}, "确定", nullptr);
            return;
        }
        self->walletPayWithBalance(*self->balance_);
    });
}

void PaymentFlow::walletPayWithBalance(long balance) {
    auto page = screen();
    if (!page) return;
    if (config_.negativeBalanceReadsSaved && balance < 0) {
        balance = std::max(0L, Amounts::signedIntegerValue(GlobalUtils::getTotalAmount()));
    }
    if (balance < config_.walletAmount) {
        ProgressOverlayPCM::showError(kLowBalance);
        return;
    }
    if (!GlobalUtils::hasSetZhiFuPwd()) {
        std::weak_ptr<BaseViewController> weakPage = page;
        auto alert = page->showAlertViewWithTitle("提示", kNoPassword, {"去设置"}, "取消", [weakPage](long index) {
            auto p = weakPage.lock();
            if (!p || index != 1) return;
            Router::push(*p, Routes::kSetPayPassword, {.titleName = "设置支付密码"});
        });
        if (alert) alert->tag = kSetPasswordAlertTag;
        return;
    }
    if (GlobalUtils::openOrClose()) {
        std::weak_ptr<PaymentFlow> weak = weak_from_this();
        Router::perform(Contracts::kPayPasswordKeypad, Contracts::PayPassword{config_.keypadTitleType}, page,
                        [weak](const Contracts::PayPasswordOutcome& outcome) {
                            if (auto self = weak.lock()) self->keypadAnswered(outcome);
                        });
        return;
    }
    debit(false);
}

void PaymentFlow::keypadAnswered(const Contracts::PayPasswordOutcome& outcome) {
    using Kind = Contracts::PayPasswordOutcome::Kind;
    auto page = screen();
    if (!page || outcome.kind == Kind::Closed) return;
    const auto kept = GlobalUtils::secretForKey(GlobalUtils::kZhiFuPwdKey);
    if (outcome.kind == Kind::Accepted && kept && !kept->empty() &&
        pf::toUpper(*kept) == pf::toUpper(StringCommon::md5(outcome.digits))) {
        debit(true);
        return;
    }
    if (outcome.kind == Kind::Forgotten) {
        Router::push(*page, Routes::kSetPayPassword, {.titleName = "找回密码"});
        return;
    }
    // A wrong password is a failure: the error notice, never the success one.
    ProgressOverlayPCM::showError(kWrongPassword);
}

void PaymentFlow::debit(bool viaKeypad) {
    auto page = screen();
    if (!page) return;
    ProgressOverlayPCM::showMessagePCM(kPaying);
    const std::string order = config_.consumeOrder ? config_.consumeOrder(viaKeypad) : config_.orderNum;
    std::weak_ptr<PaymentFlow> weak = weak_from_this();
    page->requests().add(PCMNWE::walletConsume(
        GlobalUtils::getMemberId(), config_.totalMoney, order,
        config_.consumeWay.empty() ? config_.prodType : config_.consumeWay,
        [weak, viaKeypad](const ServiceReply& reply) {
            auto self = weak.lock();
            if (!self || !self->screen()) return;
            ProgressOverlayPCM::hideHUDPCM();
            // Paid only when the service says so: the integer value of the reply's code is 1000
            // (Amounts::leadingInteger: " 1000", "01000", "1000.0", "+1000" as well as "1000"), and,
            // where the screen reads `data` as well, `data` reads 0. Any other code, an emptied
            // reply (the service client answered "8000", "9998" or "3005" itself: no code) or a
            // failure is not a payment.
            const bool byData = viaKeypad ? self->config_.keypadDebitReadsData : self->config_.freeDebitReadsData;
            const pf::Value& data = reply.data;
            const long value = data.isString() ? Amounts::leadingInteger(data.asString()) : long(data.toInt());
            const bool codeIs1000 = reply.accepted() || (reply.kind == ServiceReply::Kind::Refused &&
                                                         Amounts::leadingInteger(reply.code) == 1000);
            if (codeIs1000 && (!byData || value == 0)) {
                self->showPaid({PCMNWE::payReplyTotalCount(reply), viaKeypad});
            } else if (!self->config_.problemText.empty()) {
                self->showProblem();
            }
        }));
}

void PaymentFlow::showPaid(const Paid& paid) {
    auto page = screen();
    if (!page) return;
    if (config_.paid) config_.paid(paid);
    std::weak_ptr<PaymentFlow> weak = weak_from_this();
    page->showAlertViewWithTitle("提示", kPaid, {}, "确定", [weak, paid](long) {
        auto self = weak.lock();
        if (self && self->screen() && self->config_.confirmed) self->config_.confirmed(paid);
    });
}
