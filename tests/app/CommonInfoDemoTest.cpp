// The travellers and contacts road against the embedded demo service, as a booking will walk it:
// the demo member's lists, an added traveller and contact listed, a deleted contact gone, and a
// contact taken from the program's own address book.
#include <gtest/gtest.h>

#include <memory>

#include "app/DemoAddressBook.h"
#include "app/DemoService.h"
#include "DemoLogin.h"
#include "base/BaseNavigationController.h"
#include "base/BaseViewController.h"
#include "base/Contracts.h"
#include "base/Router.h"
#include "common_info/AddContactViewController.h"
#include "common_info/CommonInfoRoutes.h"
#include "core/booking/ContactModel.h"
#include "common_info/ContactViewController.h"
#include "core/booking/TravellerModel.h"
#include "common_info/TravellerViewController.h"
#include "core/AppSettings.h"
#include "core/BuildPaths.h"
#include "core/GlobalUtils+Member.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/lists/TableView.h"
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
        harness::logInAtDemo(demo);
        DemoAddressBook::fill();
    }

    void type(const std::string& field, const std::string& text) {
        ASSERT_TRUE(d.typeInto(field, text)) << d.lastError();
        pf::Window::keyWindow()->endEditing(true);
    }
    void alertButton(const std::string& title) {
        ASSERT_TRUE(d.pressAlertButton(title)) << d.lastError();
        d.pump(1);
    }
    // The rows of the front list.
    long rows() const {
        for (const auto& v : d.visibleViews()) {
            if (auto table = std::dynamic_pointer_cast<pf::TableView>(v)) return table->numberOfRowsInSection(0);
        }
        return -1;
    }

};

TEST_F(CommonInfoDemo, ContactsAreListedAddedFromTheAddressBookAndDeleted) {
    CommonInfoRoutes::registerRoutes();
    std::shared_ptr<ContactModel> chosen;
    auto open = [&] {
        Router::perform(Contracts::kPickContact, {}, nav->topViewController(),
                        [&chosen](const std::shared_ptr<ContactModel>& c) { chosen = c; });
        d.pump(1);
    };
    open();
    auto picker = nav->topViewController();
    ASSERT_EQ(rows(), 1);
    EXPECT_TRUE(d.sees("张伟"));

    tapAndWait(ContactViewController::kAddTitle);
    tapAndWait(AddContactViewController::kAddressBookTitle);
    EXPECT_TRUE(d.sees("张三")) << d.describe();
    EXPECT_TRUE(d.sees("李四"));
    EXPECT_TRUE(d.sees("13900139000"));  // the person without a name
    tapAndWait("张三");
    tapAndWait(AddContactViewController::kSaveTitle);
    ASSERT_EQ(rows(), 2);
    EXPECT_TRUE(d.sees("13800138001"));

    tapAndWait("张三");
    tapAndWait(ContactViewController::kDoneTitle);
    EXPECT_NE(nav->topViewController(), picker);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->msurname, "张三");
    EXPECT_EQ(chosen->mmobile, "13800138001");

    open();
    ASSERT_TRUE(d.tapNth("me_home_grey_arrow", 0)) << d.lastError();
    d.pump(1);
    tapAndWait(AddContactViewController::kDeleteTitle, 0.5);
    alertButton("确定");
    ASSERT_EQ(rows(), 1);
    EXPECT_TRUE(d.sees("张三"));
    EXPECT_FALSE(d.sees("张伟"));
}

TEST_F(CommonInfoDemo, ATravellerAddedInThePickerIsListedAndHandedToTheBooking) {
    CommonInfoRoutes::registerRoutes();
    Contracts::Travellers handed;
    Contracts::PickTravellers pick;
    pick.travelType = 1;
    pick.source = "1";
    Router::perform(Contracts::kPickTravellers, pick, nav->topViewController(),
                    [&handed](const Contracts::Travellers& chosen) { handed = chosen; });
    d.pump(1);
    ASSERT_EQ(rows(), 2);
    tapAndWait(TravellerViewController::kFlightAddTitle);
    type("请输入与登机证件一致的姓名", "王芳");
    type("请输入登机证件号码", "110101199208151229");
    tapAndWait("保存");
    ASSERT_EQ(rows(), 3) << (pf::ShownAlert::front() ? pf::ShownAlert::front()->alertMessage() : "");
    EXPECT_TRUE(d.sees("身份证 110101199208151229"));
    tapAndWait("王芳", 0.1);
    tapAndWait(TravellerViewController::kDoneTitle);
    ASSERT_EQ(handed.size(), 1u);
    const auto& added = handed.front();
    EXPECT_EQ(added->userName, "王芳");
    EXPECT_EQ(added->sex, "1");
    EXPECT_FALSE(added->id.empty());
}

}  // namespace
