#pragma once
// AddContactViewController: the form of one booking contact: "添加联系人" (isAdd) creates one,
// "编辑联系人" changes or deletes the contact it is given (the opener's own record, edited in
// place). Two rows, "姓名" and "电话" (at most 11 characters), and on their right "通讯录",
// which fills the contact from the phone's address book (blanks removed from the name, a
// leading "+86" from the number; the contact keeps its `id` and e-mail).
//
// "保存" checks, in order: a name ("请输入有效姓名"), of Latin letters and Chinese characters
// only ("请输入有效姓名"), of at least two characters ("姓名的长度需大于1"), a mobile number
// ("请输入手机号码") of a mainland operator ("请输入正确手机号码"). Logged in, it saves
// ("commonContact/saveOrUpdate") and on "1000" tells the delegate and pops; a refusal shows the
// server's message. Logged out, the checked contact goes to the delegate at once.
// "删除联系人" asks "您确定要删除该联系人信息吗？"; after the service deletes, the notification
// "delegateContract" (kDeleteNotification) is posted with the contact's id as its object (a
// std::string) and in its user info under "id", the delegate hears of it and the form pops.
// Other features open it through the route Contracts::kEditContact, whose completion hears of
// each save and delete (beside the delegate, which a screen of this folder may set).
#include <functional>
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "base/Contracts.h"
#include "common_info/PhoneNumDelegate.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextField.h"

class AddContactViewController;
class ContactModel;
class ZCAddressBook;

// Every method is optional.
class AddContactViewControllerDelegate {
public:
    virtual ~AddContactViewControllerDelegate() = default;
    // Saved on the service, or, logged out, accepted after the checks.
    virtual void addContactViewControllerDelegateEditContact(AddContactViewController& form,
                                                             const std::shared_ptr<ContactModel>& contact) {}
    // Deleted on the service.
    virtual void addContactViewControllerDelegateDeleteContact(AddContactViewController& form,
                                                               const std::shared_ptr<ContactModel>& contact) {}
};

class AddContactViewController : public BaseViewController,
                                 public pf::TableViewDataSource,
                                 public pf::TableViewDelegate,
                                 public pf::TextFieldDelegate,
                                 public PhoneNumDelegate {
public:
    static constexpr const char* kAddTitle = "添加联系人";
    static constexpr const char* kEditTitle = "编辑联系人";
    static constexpr const char* kSaveTitle = "保存";
    static constexpr const char* kDeleteTitle = "删除联系人";
    static constexpr const char* kAddressBookTitle = "通讯录";
    static constexpr const char* kNamePlaceholder = "请输入姓名";
    static constexpr const char* kMobilePlaceholder = "请输入手机号码";
    static constexpr const char* kDeleteQuestion = "您确定要删除该联系人信息吗？";
    static constexpr const char* kDeleteNotification = Contracts::kContactDeletedNotification;
    static constexpr const char* kPermittedCharacters = "可输入中文、字母、数字、\"-\"、\"_\"、\".\"";
    enum FieldTag { kNameTag = 100, kMobileTag = 101 };

    AddContactViewController();

    // Set by the opener before the push.
    bool isAdd = false;
    std::shared_ptr<ContactModel> contactModel;  // none: a new contact
    std::weak_ptr<AddContactViewControllerDelegate> delegate;
    std::function<void(const Contracts::ContactOutcome&)> onOutcome;  // the route's completion
    long contactCount = 0;  // the opener's count; kept

    // The address-book opener while one is held.

    void viewDidLoad() override;

    // "保存", "删除联系人", "通讯录".
    void saveAction();
    void deleteAction();
    void addressBookAction();

    // PhoneNumDelegate: the contact's country code becomes "+" and the code.
    void selectedPhoneNum(const PhoneAreaNumObject& area) override;

    // pf::TableViewDataSource / pf::TableViewDelegate.
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForFooterInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForFooterInSection(pf::TableView& tableView, long section) override;

    // pf::TextFieldDelegate.
    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;
    void didEndEditing(pf::TextField& field) override;
    bool shouldReturn(pf::TextField& field) override;

    std::string typeName() const override { return "AddContactViewController"; }

private:
    // The first failed check's alert; true when the contact passes.
    bool isContactInfoRight();
    void alert(const std::string& message);
    void sendSave();
    void sendDelete();
    void takeFromAddressBook(const std::shared_ptr<ContactModel>& picked);
    void finish();
    void tellOutcome(Contracts::ContactOutcome::Kind kind);

    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<ZCAddressBook> addressBook_;
};
