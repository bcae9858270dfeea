#pragma once
// ScoreRechargePayViewController: the payment screen of a points top-up. This is the share the
// application core relies on: the payment web page returns to the application with an address
// "qorvanefromhtml://…:<type>", which the application delegate hands to this screen while it
// is the top of the main stack and waiting for that return (types 999 cancelled, 1000 paid,
// 2 start the WeChat payment). The points subsystem completes the screen.
#include <optional>
#include <string>

#include "base/BaseViewController.h"

class ScoreRechargePayViewController : public BaseViewController {
public:
    static constexpr int kWebCancelled = 999;
    static constexpr int kWebPaid = 1000;
    static constexpr int kWebStartWeChatPay = 2;

    // Set when the screen sends the member to the payment web page; cleared by the return.
    bool isWaitingForWebResult() const { return waitingForWebResult_; }
    void setWaitingForWebResult(bool waiting) { waitingForWebResult_ = waiting; }

    // The result of the payment web page. A return after the first one (before the next
    // payment) is ignored.
    virtual void fromWebHtmlWithType(int type);
    // The last type taken, nullopt before any.
    std::optional<int> lastWebResultType() const { return lastWebResultType_; }

    std::string typeName() const override { return "ScoreRechargePayViewController"; }

private:
    bool waitingForWebResult_ = false;
    std::optional<int> lastWebResultType_;
};
