#include "platform/vendor/AddressBook.h"

#include <algorithm>

#include "platform/foundation/Dispatch.h"
#include "platform/foundation/Pinyin.h"
#include "platform/foundation/Strings.h"
#include "platform/vendor/StandIn.h"

namespace pf {
namespace {

bool holdsNonAscii(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The key a name sorts by: its pinyin (Latin text lower-cased), so 张 sorts among the z's.
std::string nameSortKey(const std::string& name) { return toLower(toPinyin(name)); }

}  // namespace

std::string AddressBookPerson::compositeName() const {
    if (firstName.empty() || lastName.empty()) return firstName.empty() ? lastName : firstName;
    if (holdsNonAscii(firstName) || holdsNonAscii(lastName)) return lastName + firstName;
    return firstName + " " + lastName;
}

AddressBook& AddressBook::shared() { return StandIn<AddressBook>::current(); }

void AddressBook::requestAccess(AccessCompletion completion) {
    ++requests_;
    if (status_ == AddressBookAuthorization::NotDetermined) {
        status_ = answer_ ? AddressBookAuthorization::Authorized : AddressBookAuthorization::Denied;
    }
    bool granted = status_ == AddressBookAuthorization::Authorized;
    dispatchMain([completion = std::move(completion), granted] {
        if (completion) completion(granted);
    });
}

std::vector<AddressBookPerson> AddressBook::allPeopleInFirstNameOrder() const {
    ++reads_;
    std::vector<AddressBookPerson> people = people_;
    std::stable_sort(people.begin(), people.end(), [](const AddressBookPerson& a, const AddressBookPerson& b) {
        std::string fa = nameSortKey(a.firstName), fb = nameSortKey(b.firstName);
        if (fa != fb) return fa < fb;
        return nameSortKey(a.lastName) < nameSortKey(b.lastName);
    });
    return people;
}

void AddressBook::reset() { *this = AddressBook(); }

}  // namespace pf
