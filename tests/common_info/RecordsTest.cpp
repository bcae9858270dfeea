// The traveller, contact and address records as replies give them and as saves send them, and
// the table helpers of the forms.
#include <gtest/gtest.h>

#include "CommonInfoFixture.h"
#include "core/booking/ContactModel.h"
#include "core/booking/PCMInvoiceAddressModel.h"
#include "common_info/PCMNWE+CommonInfo.h"
#include "core/booking/TravellerModel.h"
#include "core/NotificationManager.h"
#include "platform/lists/TableView.h"

using namespace commoninfo_test;

namespace {

class Records : public CommonInfoTest {
protected:
    // Sends a request and waits for its reply.
    harness::RecordedRequest sent(const std::string& path, const std::function<PCMNWE::Request()>& send) {
        service.reply(path, okReply());
        auto request = send();
        d.pump(1);
        auto recorded = service.lastRequest(path);
        EXPECT_TRUE(recorded) << path;
        return recorded.value_or(harness::RecordedRequest{});
    }
};

TEST_F(Records, ATravellerStartsAsAnAdultOfTheLoggedInMemberAndReadsChildrenFromAnyOtherType) {
    auto fresh = TravellerModel::fromDictionary(json("{}"));
    EXPECT_EQ(fresh->type, "1");
    EXPECT_EQ(fresh->id, "");
    EXPECT_EQ(fresh->memberId, kMemberId);
    EXPECT_TRUE(fresh->isAdult());

    auto items = TravellerModel::arrayOfModelsFromDictionaries(
        json(R"([{"type":"2","fristName":"HUA"},{"type":"3"},{"id":"T1","memberId":"OTHER"}])"));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(items[0]->isAdult());
    EXPECT_EQ(items[0]->fristName, "HUA");
    EXPECT_FALSE(items[1]->isAdult());  // "3" counts as a child in every split
    EXPECT_TRUE(items[2]->isAdult());
    EXPECT_EQ(items[2]->memberId, "OTHER");

    harness::logOut();
    EXPECT_EQ(TravellerModel().memberId, "");
}

TEST_F(Records, ATravellerSaveSendsTheTwentyTwoFieldsUnderTheLoggedInMemberAndThePendingTaskOnlyWhenSet) {
    const std::set<std::string> kTwentyTwo = {
        "id",         "memberId", "fristName",   "lastName",  "certType",       "certNo",      "birthday", "birthPlace",
        "sex",        "country",  "certEndDate", "phone",     "type",           "updateDate",  "userName", "birthPlaceName",
        "countryName", "source",  "createDate",  "integrity", "isSelected",     "isInsure"};
    struct Case {
        std::optional<std::string> task;
        bool sendsTask;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{"", false}, Case{"T7", true}}) {
        SCOPED_TRACE(c.task.value_or("(none)"));
        NotificationManager::shareManager()->setIsTask(c.task);
        TravellerModel t;
        t.memberId = "SOMEONE";
        t.userName = "张伟";
        t.isSelected = true;
        t.isInsure = true;
        auto request = sent("traveler/saveOrUpdate", [&] { return PCMNWE::saveOrUpdateTraveler(t, {}); });
        auto keys = ownFields(request);
        keys.erase("isTask");
        EXPECT_EQ(keys, kTwentyTwo);
        EXPECT_EQ(request.fields["memberId"].asString(), kMemberId);
        EXPECT_EQ(request.fields["id"].asString(), "");
        EXPECT_EQ(request.fields["type"].asString(), "1");
        EXPECT_EQ(request.fields["isSelected"].asString(), "");
        EXPECT_EQ(request.fields["isInsure"].asString(), "");
        EXPECT_EQ(request.fields.has("isTask"), c.sendsTask);
        if (c.sendsTask) {
            EXPECT_EQ(request.fields["isTask"].asString(), "T7");
        }
    }

    // Fields that come later are sent once they hold something.
    NotificationManager::shareManager()->setIsTask(std::nullopt);
    auto previous = TravellerModel::fromDictionary(json(R"({"passengerType":"ADULT","mealArr":[{"code":"VGML"}]})"));
    auto request = sent("traveler/saveOrUpdate", [&] { return PCMNWE::saveOrUpdateTraveler(*previous, {}); });
    EXPECT_EQ(request.fields["passengerType"].asString(), "ADULT");
    EXPECT_EQ(request.fields["mealArr"].asString(), "");
    EXPECT_FALSE(request.fields.has("mealInfo"));
    EXPECT_EQ(ownFields(request).size(), kTwentyTwo.size() + 2);
}

TEST_F(Records, AContactSaveSendsItsFiveFieldsEvenWhenEmptyAndTheListsAndDeletesTheirOwn) {
    auto contact = ContactModel::fromDictionary(json(R"({"id":"C1","msurname":null,"mmobile":"13800138000"})"));
    EXPECT_EQ(contact->countryCode, "+86");
    EXPECT_EQ(contact->memberID, kMemberId);
    NotificationManager::shareManager()->setIsTask("");
    auto save = sent("commonContact/saveOrUpdate", [&] { return PCMNWE::saveOrUpdateContact(*contact, {}); });
    EXPECT_EQ(ownFields(save), (std::set<std::string>{"contact.id", "contact.MSurname", "contact.MMobile",
                                                      "contact.MEmberID", "contact.MEmail"}));
    EXPECT_EQ(save.fields["contact.id"].asString(), "C1");
    EXPECT_EQ(save.fields["contact.MSurname"].asString(), "");
    EXPECT_EQ(save.fields["contact.MEmail"].asString(), "");
    EXPECT_EQ(save.fields["contact.MEmberID"].asString(), kMemberId);

    auto search = sent("commonContact/search", [] { return PCMNWE::searchContactWithMemberid("M100", {}); });
    EXPECT_EQ(ownFields(search), std::set<std::string>{"contact.MEmberID"});
    auto remove = sent("commonContact/delete", [] { return PCMNWE::deleteContact("C1", {}); });
    EXPECT_EQ(remove.fields["contact.id"].asString(), "C1");
    auto travellers = sent("traveler/getAllTravelers",
                           [] { return PCMNWE::searchTravelerWithMemberid("M100", "1", {}); });
    EXPECT_EQ(ownFields(travellers), std::set<std::string>{"memberId"});
    auto drop = sent("traveler/deleteTraveler", [] { return PCMNWE::deleteTraveler("T9", {}); });
    EXPECT_EQ(ownFields(drop), std::set<std::string>{"id"});
    EXPECT_EQ(drop.fields["id"].asString(), "T9");
}

TEST_F(Records, AnAddressIsReadByKeyAndIsTheDefaultOnlyForOne) {
    auto items = PCMInvoiceAddressModel::arrayOfModelsFromDictionaries(json(
        R"([{"id":"A1","contractUser":"张伟","area":"北京市北京市东城区","is_default":"1"},{"id":"A2","is_default":"0"},{}])"));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->contractUser, "张伟");
    EXPECT_TRUE(items[0]->isDefaultAddress());
    EXPECT_FALSE(items[1]->isDefaultAddress());
    EXPECT_FALSE(items[2]->isDefaultAddress());
    EXPECT_EQ(items[2]->postcode, "");
}

TEST_F(Records, TheTableHelpersFindTheCellOfAFieldInsideIt) {
    struct Source : pf::TableViewDataSource {
        long numberOfRowsInSection(pf::TableView&, long) override { return 3; }
        std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& t, const pf::IndexPath& p) override {
            auto cell = t.dequeueReusableCell("c", p);
            if (!cell->contentView()->viewWithTag(7)) {
                auto box = std::make_shared<pf::View>(pf::Rect{0, 0, 100, 40});
                box->tag = 7;
                box->addSubview(std::make_shared<pf::TextField>(pf::Rect{0, 0, 100, 40}));
                cell->contentView()->addSubview(box);
            }
            return cell;
        }
    };
    auto source = std::make_shared<Source>();
    auto table = std::make_shared<pf::TableView>(pf::Rect{0, 0, 320, 400});
    table->registerClass<pf::TableViewCell>("c");
    table->setDataSource(source);
    table->reloadData();
    auto cell = table->cellForRowAtIndexPath(pf::IndexPath::forRow(2, 0));
    ASSERT_TRUE(cell);
    auto field = cell->contentView()->viewWithTag(7)->subviews().front();
    EXPECT_EQ(PCMNWE::cellByTableView(*table, *field), cell);
    EXPECT_EQ(PCMNWE::indexPathByTableView(*table, *field), pf::IndexPath::forRow(2, 0));
    pf::TextField loose;
    EXPECT_EQ(PCMNWE::cellByTableView(*table, loose), nullptr);
    EXPECT_EQ(PCMNWE::indexPathByTableView(*table, loose), std::nullopt);
}

}  // namespace
