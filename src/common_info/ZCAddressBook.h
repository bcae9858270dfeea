#pragma once
// ZCAddressBook: opens the phone's address book for a screen and turns the picked person into a
// booking contact. It presents the picker ("所有联系人", inside its own navigation controller,
// with a back button "special_navbar_back") from the target, and calls the completion once:
// with true and a new ContactModel (name and mobile number of the entry) when an entry is
// tapped, with false and nullptr when the member goes back; the target then dismisses the
// picker. The picker holds this opener weakly: the caller keeps it while the picker is shown.
#include <functional>
#include <memory>

#include "common_info/AddressBookTableViewController.h"

namespace pf {
class ViewController;
}
class ContactModel;

class ZCAddressBook : public AddressBookTableViewControllerDelegate, public std::enable_shared_from_this<ZCAddressBook> {
public:
    using Completion = std::function<void(bool picked, const std::shared_ptr<ContactModel>& contact)>;

    // Keeps the target (weakly) and the completion, builds the picker and presents it.
    static std::shared_ptr<ZCAddressBook> initWithTarget(const std::shared_ptr<pf::ViewController>& target,
                                                         Completion phoneView);

    std::weak_ptr<pf::ViewController> target;
    Completion PhoneBlock;

    // The picker's answer.
    void selectedContactPeopleWithContactPeople(const ContactPeople& people) override;
    // The picker's back button.
    void peoplePickerNavigationControllerDidCancel();

private:
    void dismissPicker();

};
