#pragma once
// ContactPeople: one person of the phone's address book as the address-book picker lists it:
// the name (the composite name, or the number for a person without one), the index letter
// ("A" … "Z" or "#") and the mainland mobile number (11 digits).
#include <memory>
#include <string>

class ContactPeople {
public:
    ContactPeople() = default;
    ContactPeople(std::string name, std::string groupName, std::string mobilePhoneNumber)
        : name(std::move(name)), groupName(std::move(groupName)), mobilePhoneNumber(std::move(mobilePhoneNumber)) {}
    static std::shared_ptr<ContactPeople> contactPeopleWithName(const std::string& name, const std::string& groupName,
                                                                const std::string& mobilePhoneNumber) {
        return std::make_shared<ContactPeople>(name, groupName, mobilePhoneNumber);
    }

    std::string name;
    std::string groupName;
    std::string mobilePhoneNumber;
};
