#pragma once
// PCMADDAddressViewController: "添加地址", the form of a new delivery address (the rows, region
// picker and checks of AddressEntryViewController). "保存" checks the entries, shows "加载中..."
// and saves the address ("deliveryAddress/save" with an empty id); on "1000" it shows "保存成功",
// tells its delegate (pcmADDAddress) and dismisses itself; a refusal shows the service's message,
// a failed request only takes the overlay away, every entry kept. The left button
// ("me_home_delete") closes the form without a request and without telling the delegate.
//
// Opener: the delivery address list, which presents it as the root of a navigation controller.
#include <memory>
#include <string>

#include "common_info/AddressEntryViewController.h"

class PCMADDAddressViewController;

class PCMADDAddressDelegate {
public:
    virtual ~PCMADDAddressDelegate() = default;
    // The service accepted the address; the form dismisses itself next.
    virtual void pcmADDAddress(PCMADDAddressViewController& form) = 0;
};

class PCMADDAddressViewController : public AddressEntryViewController {
public:
    static constexpr const char* kTitle = "添加地址";
    static constexpr const char* kSaveTitle = "保存";
    static constexpr const char* kCloseImage = "me_home_delete";

    std::weak_ptr<PCMADDAddressDelegate> delegate;

    void viewDidLoad() override;
    void closeAction();
    void saveAction();

    std::string typeName() const override { return "PCMADDAddressViewController"; }

protected:
    std::string footerTitle() const override { return kSaveTitle; }
    void footerAction() override { saveAction(); }
};
