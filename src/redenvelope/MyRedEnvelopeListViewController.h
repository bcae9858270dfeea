#pragma once
// MyRedEnvelopeListViewController: the member's envelopes page by page, ten a page
// ("wechatRedPacket/RedPacketRecord"): received (MyReceivedRedEnvelopeViewController, "收到的红包")
// or sent (MySendedRedEnvelopeViewController, "发出的红包"). The totals header fills from the first
// page; a pull refreshes, the footer at the end of the list loads the next page while there is
// one ("加载中...", then "已显示全部内容"). A failed first load shows the network error page,
// whose "重新加载" asks for the first page again; a failed later page keeps the rows. A tap opens
// the envelope's detail. The navigation bar is hidden while the list is on top.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"
#include "redenvelope/RedEnvelopePaging.h"
#include "redenvelope/RedEnvelopeReplies.h"

class RedEnvelopeHeaderView;
class RedEnvelopeModel;
struct ServiceReply;

class MyRedEnvelopeListViewController : public BaseViewController,
                                        public pf::TableViewDataSource,
                                        public pf::TableViewDelegate,
                                        public RedEnvelopePaging::Pages {
public:
    explicit MyRedEnvelopeListViewController(bool received);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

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
    using Page = RedEnvelopeMappedPage<RedEnvelopeListData>;

    bool received_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<RedEnvelopeHeaderView> headerView_;
    std::vector<std::shared_ptr<RedEnvelopeModel>> data_;
    std::shared_ptr<PagedList> paged_;
    bool footerShown_ = false;
};

class MyReceivedRedEnvelopeViewController : public MyRedEnvelopeListViewController {
public:
    MyReceivedRedEnvelopeViewController() : MyRedEnvelopeListViewController(true) {}
    std::string typeName() const override { return "MyReceivedRedEnvelopeViewController"; }
};

class MySendedRedEnvelopeViewController : public MyRedEnvelopeListViewController {
public:
    MySendedRedEnvelopeViewController() : MyRedEnvelopeListViewController(false) {}
    std::string typeName() const override { return "MySendedRedEnvelopeViewController"; }
};
