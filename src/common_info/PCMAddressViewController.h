#pragma once
// PCMAddressViewController: "收货地址", the member's delivery addresses ("deliveryAddress/list",
// asked again each time the screen shows and after the form saved one): each row shows the
// recipient, the region and the street address, "默认" on the default address. A tap opens the
// address's detail (PCMAddressDetailViewController), a swipe deletes it ("删除成功" and the list
// asked again; a refusal shows the service's message with the error icon and keeps the row), and
// "新增地址" presents the address form. No address: "暂无收货地址" over the list, "新增地址"
// still usable; a refused list: the service's message in an alert; a failed request: the error
// page whose "重新加载" asks again. It hands nothing back.
//
// Openers: the member's profile screen and the lottery draws, by the route Routes::kAddressList.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "common_info/PCMADDAddressViewController.h"
#include "platform/lists/TableView.h"

class PCMInvoiceAddressModel;
class ServiceRequest;

class PCMAddressViewController : public BaseViewController,
                                 public pf::TableViewDataSource,
                                 public pf::TableViewDelegate,
                                 public PCMADDAddressDelegate {
public:
    static constexpr const char* kTitle = "收货地址";
    static constexpr const char* kAddTitle = "新增地址";
    static constexpr const char* kDefaultBadge = "默认";
    static constexpr const char* kReuseIdentifier = "PCMAddressViewController";
    static constexpr long kBlankKind = 0;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void addAction();

    // PCMADDAddressDelegate: the form saved an address.
    void pcmADDAddress(PCMADDAddressViewController& form) override;

    // pf::TableViewDataSource / pf::TableViewDelegate.
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    bool hasCommitEditingStyle() const override { return true; }
    void commitEditingStyle(pf::TableView& tableView, pf::TableViewCellEditingStyle style,
                            const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "PCMAddressViewController"; }

private:
    void loadAddresses();

    std::vector<std::shared_ptr<PCMInvoiceAddressModel>> addressDataArrM_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<ServiceRequest> loading_;
};
