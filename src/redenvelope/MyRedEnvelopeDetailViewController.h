#pragma once
// MyRedEnvelopeDetailViewController: one envelope ("wechatRedPacket/RedPacketDetails"): the header
// with the sender, the wish and the points, the summary line (claimed shares and points, how fast
// it was emptied, or that it expired) and the claims ten a page. An envelope the member sent with
// shares left has the bar "再次发送此红包": the service hands its share content back
// ("wechatRedPacket/TranspondRedPck") and the "红包已包好" sheet shares it again; a confirmed share
// closes the screen. Every appearance and every return to the foreground load the first page
// again. The navigation bar is hidden while the detail is on top.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"
#include "redenvelope/RedEnvelopePaging.h"
#include "redenvelope/RedEnvelopeReplies.h"

class ProgressOverlay;
class RedEnvelopeDetailHeaderView;
class RedEnvelopeModel;
struct ServiceReply;
namespace pf {
class Label;
}

class MyRedEnvelopeDetailViewController : public BaseViewController,
                                          public pf::TableViewDataSource,
                                          public pf::TableViewDelegate,
                                          public RedEnvelopePaging::Pages {
public:
    static constexpr const char* kResend = "再次发送此红包";

    // `type` "1" an envelope received, "0" one sent.
    MyRedEnvelopeDetailViewController(std::string redEnvelopeNumber, std::string type);
    ~MyRedEnvelopeDetailViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    std::string typeName() const override { return "MyRedEnvelopeDetailViewController"; }

    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    // RedEnvelopePaging::Pages.
    bool takePage(long page, const ServiceReply& reply) override;
    size_t rowCount() const override;
    bool showsSomething() const override;
    bool showsFooter() const override { return footerShown_; }

private:
    using Page = RedEnvelopeMappedPage<RedEnvelopeDetailData>;
    // An envelope the member sent: its type has the integer value 0 ("0"; "1" one received).
    bool sent() const;
    void reSetHeaderLabel();
    void resendAction();
    void resendReplied(const ServiceReply& reply);

    std::string redEnvelopeNumber_;
    std::string type_;
    std::shared_ptr<RedEnvelopeModel> redEnvelope_;
    std::vector<std::shared_ptr<RedEnvelopeModel>> data_;
    std::string redEnvelopeEndTime_;
    std::string redEnvelopeCount_;
    std::shared_ptr<RedEnvelopeDetailHeaderView> headerView_;
    std::shared_ptr<pf::Label> headerLabel_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<pf::View> bottomView_;
    std::shared_ptr<ProgressOverlay> hud_;
    std::shared_ptr<PagedList> paged_;
    bool footerShown_ = false;
    bool observing_ = false;
};
