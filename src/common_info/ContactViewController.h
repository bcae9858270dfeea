#pragma once
// ContactViewController: "联系人", the contact picker of a booking. It lists the member's
// contacts from the service each time it is shown, ticks the one whose `id` is the chosen
// contact's, moves the tick to a tapped row, adds ("新增联系人") and edits (a row's arrow)
// contacts through the contact form, and on "完成" hands the chosen contact to its delegate and
// pops ("请选择联系人" while the chosen contact has no `id`). Account mode (isAccount) has no
// "完成" and no tick circles. The back button hands nothing back.
//
// Openers (logged in only; without a member the booking opens the contact form): the flight
// order form and the hotel booking form, through the route Contracts::kPickContact (isAccount
// false, contactModel their contact), whose completion gets the chosen contact.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "common_info/AddContactViewController.h"
#include "common_info/ContactTableViewCell.h"
#include "common_info/PhoneNumDelegate.h"
#include "platform/lists/TableView.h"

class ContactModel;
class ContactViewController;

class ContactViewControllerDelegate {
public:
    virtual ~ContactViewControllerDelegate() = default;
    virtual void contactViewControllerDelegate(ContactViewController& picker,
                                               const std::shared_ptr<ContactModel>& contactModel) = 0;
};

class ContactViewController : public BaseViewController,
                              public pf::TableViewDataSource,
                              public pf::TableViewDelegate,
                              public ContactTableViewCellDelegate,
                              public AddContactViewControllerDelegate,
                              public PhoneNumDelegate {
public:
    static constexpr const char* kTitle = "联系人";
    static constexpr const char* kDoneTitle = "完成";
    static constexpr const char* kAddTitle = "新增联系人";
    static constexpr const char* kChooseContact = "请选择联系人";

    ContactViewController();

    // Set by the opener before the push.
    std::weak_ptr<ContactViewControllerDelegate> delegate;
    std::function<void(const std::shared_ptr<ContactModel>&)> onChosen;  // the route's completion
    std::shared_ptr<ContactModel> contactModel;  // the chosen contact (may be none)
    bool isAccount = false;

    // The member's contacts, in the order of the reply, and their number at the last load.

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // "完成" and "新增联系人".
    void finishAction();
    void addAction();

    // pf::TableViewDataSource / pf::TableViewDelegate.
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    // ContactTableViewCellDelegate.
    void contactTableViewCellDelegate(const std::shared_ptr<ContactModel>& model, bool isSelected) override;
    void contactTableViewCell(ContactTableViewCell& cell, const std::shared_ptr<ContactModel>& model) override;

    // AddContactViewControllerDelegate: a save or a delete loads the list again.
    void addContactViewControllerDelegateEditContact(AddContactViewController& form,
                                                     const std::shared_ptr<ContactModel>& contact) override;
    void addContactViewControllerDelegateDeleteContact(AddContactViewController& form,
                                                       const std::shared_ptr<ContactModel>& contact) override;

    std::string typeName() const override { return "ContactViewController"; }

private:
    void loadContacts();

    std::vector<std::shared_ptr<ContactModel>> contactArray_;
    long contactCount_ = 0;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<pf::View> addHeaderView_;
    std::shared_ptr<ServiceRequest> loading_;
};
