// The pickers and forms as other features open them: by their typed routes, pushed over the
// asking screen, each handing its outcome to the completion. Rows are chosen by tapping them
// (support/Pickers.h).
#include <gtest/gtest.h>

#include "CommonInfoFixture.h"
#include "base/Contracts.h"
#include "base/Router.h"
#include "base/screens/CommonInfoScreens.h"
#include "common_info/AddContactViewController.h"
#include "common_info/AddTravellerViewController.h"
#include "common_info/CommonInfoRoutes.h"
#include "common_info/ContactViewController.h"
#include "common_info/TravellerViewController.h"
#include "core/booking/ContactModel.h"
#include "core/booking/TravellerModel.h"
#include "support/Pickers.h"

using namespace commoninfo_test;

namespace {

const char* const kRouteTravellers = R"([
    {"id":"T1","userName":"张一","certType":"1","certNo":"110101199003074514","type":"1"},
    {"id":"T2","userName":"张二","certType":"2","certNo":"E1000002","type":"1"},
    {"id":"T3","userName":"张三","certType":"9","certNo":"S1000003","type":"1"}])";
const char* const kRouteContacts = R"([
    {"id":"C1","msurname":"张伟","mmobile":"13800138000"},
    {"id":"C2","msurname":"李娜","mmobile":"13900139000"}])";

class ContractRoutes : public CommonInfoTest {
protected:
    void SetUp() override {
        CommonInfoTest::SetUp();
        CommonInfoRoutes::registerRoutes();
    }
    static std::vector<std::string> names(const Contracts::Travellers& list) {
        std::vector<std::string> out;
        for (const auto& t : list) out.push_back(t->userName);
        return out;
    }
};

}  // namespace

TEST_F(ContractRoutes, PickTravellersHandsBackTheTickedTravellersInListOrderOnDoneOnly) {
    service.reply("traveler/getAllTravelers", okReply(kRouteTravellers));
    auto passport = std::make_shared<TravellerModel>();
    passport->certType = "2";
    passport->certNo = "E1000002";
    Contracts::PickTravellers pick;
    pick.travelType = 1;
    pick.selected = {passport};
    pick.source = "1";
    std::vector<std::vector<std::string>> handed;
    auto open = [&] {
        ASSERT_TRUE(Router::perform(Contracts::kPickTravellers, pick, booking,
                                    [&handed](const Contracts::Travellers& chosen) { handed.push_back(names(chosen)); }));
        d.pump(1);
        ASSERT_TRUE(std::dynamic_pointer_cast<TravellerViewController>(top()));
        EXPECT_TRUE(d.sees(TravellerViewController::kFlightTitle));
    };
    open();
    ASSERT_TRUE(harness::pickTravellers(d, {"张三", "张一"}));
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], (std::vector<std::string>{"张一", "张二", "张三"})) << "the booking's own stays ticked";
    EXPECT_EQ(top(), booking);

    open();
    tapAndWait("张一", 0.1);
    ASSERT_TRUE(d.back());
    d.pump(1);
    EXPECT_EQ(handed.size(), 1u) << "the back button hands nothing back";
    EXPECT_EQ(top(), booking);
}

TEST_F(ContractRoutes, PickContactHandsBackTheTappedContact) {
    service.reply("commonContact/search", okReply(kRouteContacts));
    auto chosen = std::make_shared<ContactModel>();
    chosen->id = "C1";
    std::vector<std::shared_ptr<ContactModel>> handed;
    ASSERT_TRUE(Router::perform(Contracts::kPickContact, Contracts::PickContact{chosen}, booking,
                                [&handed](const std::shared_ptr<ContactModel>& c) { handed.push_back(c); }));
    d.pump(1);
    ASSERT_TRUE(std::dynamic_pointer_cast<ContactViewController>(top()));
    ASSERT_TRUE(harness::pickContact(d, "李娜"));
    ASSERT_EQ(handed.size(), 1u);
    ASSERT_TRUE(handed[0]);
    EXPECT_EQ(handed[0]->id, "C2");
    EXPECT_EQ(handed[0]->mmobile, "13900139000");
    EXPECT_EQ(top(), booking);
}

TEST_F(ContractRoutes, EditTravellerHandsBackEachSaveAndDelete) {
    using Kind = Contracts::TravellerOutcome::Kind;
    std::vector<Contracts::TravellerOutcome> heard;
    auto record = [&heard](const Contracts::TravellerOutcome& o) { heard.push_back(o); };

    // Adding without a member: the checked record comes back unsent.
    harness::logOut();
    Contracts::EditTraveller add;
    add.tentCertType = "1";
    add.isOrder = true;
    add.travelType = 2;
    ASSERT_TRUE(Router::perform(Contracts::kEditTraveller, add, booking, record));
    d.pump(1);
    EXPECT_TRUE(d.sees(AddTravellerViewController::kAddGuestTitle));
    ASSERT_TRUE(paste("请输入与证件一致的姓名", "张伟"));
    ASSERT_TRUE(typeIn("请输入证件号码", "110101199003074514"));
    tapAndWait(AddTravellerViewController::kSaveTitle);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].kind, Kind::Saved);
    ASSERT_TRUE(heard[0].traveller);
    EXPECT_EQ(heard[0].traveller->userName, "张伟");
    EXPECT_EQ(service.requestCount(), 0u);
    EXPECT_EQ(top(), booking);

    // Editing a member's traveller: a delete on the service comes back as such.
    harness::logIn(kMemberId);
    Contracts::EditTraveller edit;
    edit.isEdit = true;
    edit.traveller = TravellerModel::fromDictionary(
        json(R"({"id":"T5","userName":"张伟","certType":"1","certNo":"110101199003074514"})"));
    ASSERT_TRUE(Router::perform(Contracts::kEditTraveller, edit, booking, record));
    d.pump(1);
    EXPECT_TRUE(d.sees(AddTravellerViewController::kEditTitle));
    service.reply("traveler/deleteTraveler", okReply());
    tapAndWait(AddTravellerViewController::kDeleteTitle, 0.5);
    press("确定");
    d.pump(1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].kind, Kind::Deleted);
    EXPECT_EQ(heard[1].traveller, edit.traveller);
    EXPECT_EQ(top(), booking);
}

TEST_F(ContractRoutes, EditContactHandsBackEachSaveAndDelete) {
    using Kind = Contracts::ContactOutcome::Kind;
    std::vector<Contracts::ContactOutcome> heard;
    auto record = [&heard](const Contracts::ContactOutcome& o) { heard.push_back(o); };

    ASSERT_TRUE(Router::perform(Contracts::kEditContact, Contracts::EditContact{}, booking, record));
    d.pump(1);
    EXPECT_TRUE(d.sees(AddContactViewController::kAddTitle));
    ASSERT_TRUE(typeIn(AddContactViewController::kNamePlaceholder, "赵敏"));
    ASSERT_TRUE(typeIn(AddContactViewController::kMobilePlaceholder, "18600186000"));
    service.reply("commonContact/saveOrUpdate", okReply());
    tapAndWait(AddContactViewController::kSaveTitle);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].kind, Kind::Saved);
    ASSERT_TRUE(heard[0].contact);
    EXPECT_EQ(heard[0].contact->msurname, "赵敏");
    EXPECT_EQ(service.lastRequest("commonContact/saveOrUpdate")->fields["contact.MMobile"].asString(), "18600186000");
    EXPECT_EQ(top(), booking);

    auto kept = ContactModel::fromDictionary(json(R"({"id":"C1","msurname":"张伟","mmobile":"13800138000"})"));
    ASSERT_TRUE(Router::perform(Contracts::kEditContact, Contracts::EditContact{kept}, booking, record));
    d.pump(1);
    EXPECT_TRUE(d.sees(AddContactViewController::kEditTitle));
    service.reply("commonContact/delete", okReply());
    tapAndWait(AddContactViewController::kDeleteTitle, 0.5);
    press("确定");
    d.pump(1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].kind, Kind::Deleted);
    EXPECT_EQ(heard[1].contact, kept);
    EXPECT_EQ(top(), booking);
}

// The forms that add a record, opened by their screen routes over the asking screen.
TEST_F(ContractRoutes, TheAddingFormsOpenByTheirScreenRoutes) {
    ASSERT_TRUE(Router::push(*booking, Routes::kAddTraveller, {.travelType = 2}));
    d.pump(1);
    EXPECT_TRUE(d.sees(AddTravellerViewController::kAddGuestTitle));
    EXPECT_TRUE(d.sees("身份证")) << "a new traveller's certificate is the identity card";
    EXPECT_FALSE(d.sees(AddTravellerViewController::kDeleteTitle));
    nav->popToRootViewController(false);
    d.pump(1);

    ASSERT_TRUE(Router::push(*booking, Routes::kAddTraveller, {.tentCertType = "2"}));
    d.pump(1);
    EXPECT_TRUE(d.sees(AddTravellerViewController::kAddTravellerTitle));
    EXPECT_TRUE(d.sees("护照"));
    nav->popToRootViewController(false);
    d.pump(1);

    ASSERT_TRUE(Router::push(*booking, Routes::kAddContact));
    d.pump(1);
    EXPECT_TRUE(d.sees(AddContactViewController::kAddTitle));
    EXPECT_FALSE(d.sees(AddContactViewController::kDeleteTitle));
}
