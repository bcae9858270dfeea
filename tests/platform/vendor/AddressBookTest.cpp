// The address book stand-in: access requests answered later on the main loop, and the people in
// first-name order with their composite names.
#include <gtest/gtest.h>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/RunLoop.h"
#include "platform/vendor/AddressBook.h"

namespace {

using pf::AddressBook;
using pf::AddressBookAuthorization;

class AddressBookStandIn : public ::testing::Test {
protected:
    void SetUp() override {
        pf::resetAll();
        pf::Clock::useVirtual();
    }
    void TearDown() override { pf::resetAll(); }
};

TEST_F(AddressBookStandIn, AnAccessRequestIsAnsweredOnALaterTurnAndSettlesTheStatus) {
    auto& book = AddressBook::shared();
    EXPECT_EQ(book.authorizationStatus(), AddressBookAuthorization::NotDetermined);
    book.setAccessAnswer(false);
    std::vector<bool> answers;
    book.requestAccess([&](bool granted) { answers.push_back(granted); });
    EXPECT_TRUE(answers.empty());
    pf::RunLoop::main().pump(0);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(book.authorizationStatus(), AddressBookAuthorization::Denied);
    book.setAccessAnswer(true);  // asked again, the status stays
    book.requestAccess([&](bool granted) { answers.push_back(granted); });
    pf::RunLoop::main().pump(0);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(book.accessRequests(), 2);
}

TEST_F(AddressBookStandIn, PeopleComeInFirstNameOrderWithTheirCompositeNames) {
    auto& book = AddressBook::shared();
    book.setPeople({{"三", "张", {"1"}}, {"Anna", "Smith", {"2"}}, {"", "", {"3"}}, {"爱", "王", {"4"}}, {"", "Lee", {}}});
    std::vector<std::string> names;
    for (const auto& p : book.allPeopleInFirstNameOrder()) names.push_back(p.compositeName());
    EXPECT_EQ(names, (std::vector<std::string>{"", "Lee", "王爱", "Anna Smith", "张三"}));
    pf::resetAll();
    EXPECT_TRUE(AddressBook::shared().allPeopleInFirstNameOrder().empty());
}

}  // namespace
