#pragma once
// ContactPeopleGroup: the people of one index letter, in list order.
#include <memory>
#include <string>
#include <vector>

#include "common_info/ContactPeople.h"

class ContactPeopleGroup {
public:
    std::string groupName;
    std::vector<std::shared_ptr<ContactPeople>> peoples;
};
