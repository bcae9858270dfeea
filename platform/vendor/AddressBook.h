#pragma once
// AddressBook: the phone's own address book, as the application reads it: the authorisation
// status, a request for access, and every person with a composite name and phone numbers.
// Nothing else of a person (e-mail, addresses, pictures) is offered.
//
// The stand-in is driven by tests and the demo: they set the status, the answer the member
// gives to the next access request, and the people. An access request made while the status
// is not determined changes the status to the answer and calls the completion on a later turn
// of the main loop (the phone answers on a queue of its own); in any other status the
// completion gets whether access is authorised, also later.
#include <functional>
#include <string>
#include <vector>

namespace pf {

enum class AddressBookAuthorization { NotDetermined, Restricted, Denied, Authorized };

struct AddressBookPerson {
    std::string firstName;
    std::string lastName;
    // Phone numbers of any kind (mobile, home, work …) as the member wrote them, in the order
    // of the card.
    std::vector<std::string> phones;

    // The name as the address book composes it: family name then given name, joined without
    // a blank when either holds a character outside ASCII (Chinese names), else the given
    // name, a blank and the family name; "" for a person without a name.
    std::string compositeName() const;
};

class AddressBook {
public:
    using AccessCompletion = std::function<void(bool granted)>;

    virtual ~AddressBook() = default;
    static AddressBook& shared();

    virtual AddressBookAuthorization authorizationStatus() const { return status_; }
    virtual void requestAccess(AccessCompletion completion);
    // Every person, ordered by first name (then family name) with the platform's name
    // comparison: Chinese names by their pinyin, case ignored; people of equal names keep the
    // order they were added in.
    virtual std::vector<AddressBookPerson> allPeopleInFirstNameOrder() const;

    // --- The device (test controls) ---
    void setAuthorizationStatus(AddressBookAuthorization status) { status_ = status; }
    // What the member answers to the next request while the status is not determined
    // (granted by default).
    void setAccessAnswer(bool granted) { answer_ = granted; }
    void setPeople(std::vector<AddressBookPerson> people) { people_ = std::move(people); }
    void addPerson(AddressBookPerson person) { people_.push_back(std::move(person)); }

    // --- Records ---
    int accessRequests() const { return requests_; }
    int peopleReads() const { return reads_; }
    virtual void reset();

private:
    AddressBookAuthorization status_ = AddressBookAuthorization::NotDetermined;
    bool answer_ = true;
    std::vector<AddressBookPerson> people_;
    int requests_ = 0;
    mutable int reads_ = 0;
};

}  // namespace pf
