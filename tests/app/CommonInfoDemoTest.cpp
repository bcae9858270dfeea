// The travellers and contacts road against the embedded demo service, as a booking will walk it:
// the demo member's lists, an added traveller and contact listed, a deleted contact gone, and a
// contact taken from the program's own address book.
#include <gtest/gtest.h>

#include <memory>

#include "app/DemoAddressBook.h"
#include "app/DemoService.h"
#include "common_info/AddContactViewController.h"
#include "core/booking/ContactModel.h"
#include "common_info/ContactViewController.h"
#include "core/booking/TravellerModel.h"
#include "common_info/TravellerViewController.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "core/GlobalUtils+Member.h"
#include "platform/ui/Button.h"
#include "platform/controllers/ShownAlert.h"
#include "platform/ui/Window.h"
#include "support/ScreenFixture.h"

namespace {

class CommonInfoDemo : public harness::ScreenTest {
protected:
    DemoService demo{std::string(BuildPaths::resourcesDir()) + "/demo"};

    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_FALSE(demo.start().empty());
        demo.applyTo(AppSettings::shared());  // the demo service answers in place of the fake one
        logIn("DEMO");
        DemoAddressBook::fill();
    }

    void type(const std::string& field, const std::string& text) {
        ASSERT_TRUE(d.typeInto(field, text)) << d.lastError();
        pf::Window::keyWindow()->endEditing(true);
    }
};

TEST_F(CommonInfoDemo, ContactsAreListedAddedFromTheAddressBookAndDeleted) {
    auto picker = std::make_shared<ContactViewController>();
    push(picker);
    ASSERT_EQ(picker->contactArray().size(), 1u);
    EXPECT_TRUE(d.sees("张伟"));

    tapAndWait(ContactViewController::kAddTitle);
    tapAndWait(AddContactViewController::kAddressBookTitle);
    EXPECT_TRUE(d.sees("张三")) << d.describe();
    EXPECT_TRUE(d.sees("李四"));
    EXPECT_TRUE(d.sees("13900139000"));  // the person without a name
    tapAndWait("张三");
    tapAndWait(AddContactViewController::kSaveTitle);
    ASSERT_EQ(picker->contactArray().size(), 2u);
    EXPECT_EQ(picker->contactArray()[1]->msurname, "张三");
    EXPECT_EQ(picker->contactArray()[1]->mmobile, "13800138001");

    tapAndWait("张三");
    tapAndWait(ContactViewController::kDoneTitle);
    EXPECT_NE(nav->topViewController(), picker);

    push(picker);
    auto cell = std::dynamic_pointer_cast<ContactTableViewCell>(
        picker->tableView()->cellForRowAtIndexPath(pf::IndexPath::forRow(0, 0)));
    ASSERT_TRUE(cell && d.tapView(std::shared_ptr<pf::View>(cell->arrowButton)));
    d.pump(1);
    tapAndWait(AddContactViewController::kDeleteTitle, 0.5);
    press("确定", 1);
    ASSERT_EQ(picker->contactArray().size(), 1u);
    EXPECT_EQ(picker->contactArray()[0]->msurname, "张三");
    EXPECT_FALSE(d.sees("张伟"));
}

TEST_F(CommonInfoDemo, ATravellerAddedInThePickerIsListedAndHandedToTheBooking) {
    auto picker = std::make_shared<TravellerViewController>();
    picker->travelType = 1;
    picker->source = "1";
    push(picker);
    ASSERT_EQ(picker->passengerArray().size(), 2u);
    tapAndWait(TravellerViewController::kFlightAddTitle);
    type("请输入与登机证件一致的姓名", "王芳");
    type("请输入登机证件号码", "110101199208151229");
    tapAndWait("保存");
    ASSERT_EQ(picker->passengerArray().size(), 3u) << (pf::ShownAlert::front() ? pf::ShownAlert::front()->alertMessage() : "");
    const auto& added = picker->passengerArray()[2];
    EXPECT_EQ(added->userName, "王芳");
    EXPECT_EQ(added->sex, "1");
    EXPECT_FALSE(added->id.empty());
    EXPECT_TRUE(d.sees("身份证 110101199208151229"));
}

}  // namespace
