#include "common_info/ZCAddressBook.h"

#include "core/booking/ContactModel.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"

std::shared_ptr<ZCAddressBook> ZCAddressBook::initWithTarget(const std::shared_ptr<pf::ViewController>& target,
                                                             Completion phoneView) {
    auto opener = std::make_shared<ZCAddressBook>();
    opener->target = target;
    opener->PhoneBlock = std::move(phoneView);

    auto picker = std::make_shared<AddressBookTableViewController>();
    picker->setTitle(AddressBookTableViewController::kTitle);
    picker->delegate = std::static_pointer_cast<AddressBookTableViewControllerDelegate>(opener);
    auto back = pf::Button::create();
    back->setFrame({0, 0, 20, 20});
    back->setImage(pf::Image::named("special_navbar_back"), pf::ControlState::Normal);
    back->setImage(pf::Image::named("special_navbar_back"), pf::ControlState::Highlighted);
    back->contentMode = pf::ContentMode::Center;
    back->accessibilityIdentifier = "special_navbar_back";
    std::weak_ptr<ZCAddressBook> weak = opener;
    back->addAction(
        [weak](pf::Control&) {
            if (auto self = weak.lock()) self->peoplePickerNavigationControllerDidCancel();
        },
        pf::ControlEvents::TouchUpInside);
    picker->navigationItem()->setLeftBarButtonItem(pf::BarButtonItem::withCustomView(back));

    auto nav = std::make_shared<pf::NavigationController>(picker);
    if (target) target->presentViewController(nav, true);
    return opener;
}

void ZCAddressBook::selectedContactPeopleWithContactPeople(const ContactPeople& people) {
    auto contact = std::make_shared<ContactModel>();
    contact->msurname = people.name;
    contact->mmobile = people.mobilePhoneNumber;
    auto keep = shared_from_this();
    if (PhoneBlock) PhoneBlock(true, contact);
    dismissPicker();
}

void ZCAddressBook::peoplePickerNavigationControllerDidCancel() {
    auto keep = shared_from_this();
    if (PhoneBlock) PhoneBlock(false, nullptr);
    dismissPicker();
}

void ZCAddressBook::dismissPicker() {
    if (auto t = target.lock()) t->dismissViewController(true);
}
