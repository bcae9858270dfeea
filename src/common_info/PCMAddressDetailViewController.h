#pragma once
// PCMAddressDetailViewController: "收货地址详情", one saved delivery address in the rows of the
// address form, editable at once (the record is edited in place). A keystroke that leaves an
// illegal fragment in a field alerts "您输入了非法字符集" at once. "保存" (right of the bar) checks
// as the form does and saves the address under its own id ("deliveryAddress/save"); "1000" shows
// "保存成功" and pops, a refusal shows the service's message, a failed request changes nothing.
// "删除" asks "是否删除该收货地址" ("确认", "取消"); "确认" deletes it ("deliveryAddress/delete"),
// "1000" alerts "删除成功" and pops, a refusal shows the service's message.
//
// Opener: the delivery address list, with the row's record as `mode`.
#include <memory>
#include <string>

#include "common_info/AddressEntryViewController.h"

class PCMAddressDetailViewController : public AddressEntryViewController {
public:
    static constexpr const char* kTitle = "收货地址详情";
    static constexpr const char* kSaveTitle = "保存";
    static constexpr const char* kDeleteTitle = "删除";
    static constexpr const char* kDeleteQuestion = "是否删除该收货地址";
    static constexpr long kDeleteAlertTag = 2000;

    void viewDidLoad() override;
    void saveAction();
    void deleteAction();

    std::string typeName() const override { return "PCMAddressDetailViewController"; }

protected:
    std::string footerTitle() const override { return kDeleteTitle; }
    void footerAction() override { deleteAction(); }
    bool alertsIllegalKeystrokes() const override { return true; }
    bool keepsDefaultCapitalisation() const override { return true; }

private:
    void sendDelete();
};
