#pragma once
// AddressEntryViewController: the rows, region picker, entry rules and checks that the address
// form (PCMADDAddressViewController) and the address detail (PCMAddressDetailViewController)
// share. Six rows: "   收件人", "   手机号码" (a twelfth character refused by typing), "   地区"
// (no keyboard: the province, city and district picker with "取消" and "确认"), "   详细地址",
// "   邮政编码" (a seventh character refused) and "   默认收货地址" with its switch. Each field
// writes its text into the record (`mode`) when its editing ends; a space alone and every change
// from the emoji keyboard are refused. The region list is the bundle's "area" (AddressRegions).
//
// The checks before a save (checkedForSave): editing ends, `is_default` follows the switch ("1" or
// "0"), the illegal-fragment filter runs over the name, mobile, region, address and postcode
// ("您输入了非法字符集"), then, in order, "请输入收件人姓名", the permitted characters of the
// name, "请输入手机号码", "请输入有效的手机号码", "请选择地区", "请输入详细地址", the permitted
// characters of the address and "请输入有效的邮政编码" (a postcode may be empty).
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "common_info/AddressRegions.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/lists/PickerView.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextField.h"

namespace pf {
class Button;
class Switch;
}  // namespace pf
class PCMInvoiceAddressModel;

class AddressEntryViewController : public BaseViewController,
                                   public pf::TableViewDataSource,
                                   public pf::TableViewDelegate,
                                   public pf::TextFieldDelegate,
                                   public pf::PickerViewDataSource,
                                   public pf::PickerViewDelegate {
public:
    static constexpr long kFieldTag = 1001;
    static constexpr const char* kCancelTitle = "取消";
    static constexpr const char* kConfirmTitle = "确认";
    static constexpr const char* kPickerId = "AddressRegionPicker";
    static constexpr const char* kIllegalText = "您输入了非法字符集";
    static constexpr const char* kPermittedCharacters = "可输入中文、字母、数字、\"-\"、\"_\"、\".\"";
    enum Row { kUserRow, kMobileRow, kAreaRow, kAddressRow, kPostcodeRow, kDefaultRow, kRowCount };
    // The row titles; each row's field also answers to its title without the leading spaces.
    static const std::vector<std::string>& rowTitles();
    static const std::vector<std::string>& rowPlaceholders();

    // The address entered or edited; none set: a record with every field "" on first use.
    std::shared_ptr<PCMInvoiceAddressModel> mode;

    ~AddressEntryViewController() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The strip's buttons.
    void cancelPickerAction();
    void confirmPickerAction();

    // pf::TableViewDataSource / pf::TableViewDelegate.
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForFooterInSection(pf::TableView& tableView, long section) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void scrollViewWillBeginDragging(pf::ScrollView& scrollView) override;

    // pf::TextFieldDelegate.
    bool shouldBeginEditing(pf::TextField& field) override;
    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;
    void didEndEditing(pf::TextField& field) override;
    bool shouldReturn(pf::TextField& field) override;

    // pf::PickerViewDataSource / pf::PickerViewDelegate.
    long numberOfComponentsInPickerView(pf::PickerView& pickerView) override;
    long numberOfRowsInComponent(pf::PickerView& pickerView, long component) override;
    std::string titleForRow(pf::PickerView& pickerView, long row, long component) override;
    double widthForComponent(pf::PickerView& pickerView, long component) override;
    void didSelectRow(pf::PickerView& pickerView, long row, long component) override;

protected:
    // The button under the rows ("保存" on the form, "删除" on the detail) and its action.
    virtual std::string footerTitle() const = 0;
    virtual void footerAction() = 0;
    // True where every keystroke that leaves an illegal fragment in a field alerts at once.
    virtual bool alertsIllegalKeystrokes() const { return false; }
    // True where the fields keep the platform's own capitalisation (the form turns it off).
    virtual bool keepsDefaultCapitalisation() const { return false; }

    // Runs the checks before a save; the first refusal is alerted ("提示", "确认") and false
    // returned.
    bool checkedForSave();
    PCMInvoiceAddressModel& record();

private:
    // The picker and its strip rise over the foot of the table: while they are up the table takes
    // what they cover of it as its bottom inset, so that every row and the button under them scroll
    // clear of the strip; the inset goes with the picker and the table settles within its range.
    void openPicker();
    void closePicker();
    void setTableBottomInset(double bottom);
    // Keyboard avoidance while the screen shows: the table moves up by the part of the edited
    // row the keyboard would cover (0.2 s), and goes back to where it was made when the keyboard
    // hides or the table scrolls.
    void keyboardWillShow(const pf::Notification& notification);
    void keyboardWillHide(const pf::Notification& notification);
    void restoreTableFrame();
    pf::Rect originFrame_;
    std::string refusalOf(const PCMInvoiceAddressModel& address) const;

    std::shared_ptr<pf::TableView> tableView_;
    std::vector<std::shared_ptr<pf::TableViewCell>> cells_;
    std::shared_ptr<pf::Switch> defaultSwitch_;
    std::shared_ptr<pf::PickerView> pickerView_;
    std::shared_ptr<pf::View> backView_;
    AddressRegions regions_;
    std::vector<std::string> province_, city_, district_;
    std::string selectedProvince_;
    std::string textString_;
};
