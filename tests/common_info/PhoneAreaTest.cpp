// The calling-code picker over the entries of the local table country_code: its sections, its
// search, the grouping it stores, and the choice it hands back.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "CommonInfoFixture.h"
#include "common_info/AddContactViewController.h"
#include "common_info/PhoneNumAreaViewController.h"
#include "core/QorvaneDatabase.h"
#include "core/booking/ContactModel.h"
#include "platform/ui/Keyboard.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/UserDefaults.h"

using namespace commoninfo_test;

namespace {
using Picker = PhoneNumAreaViewController;

// In table order: the popular entries are not first.
const char* const kRows =
    "(1,'United States','美国','美國',1,'US','-5'),"
    "(2,'Hong Kong','香港','香港',852,'HK','+8'),"
    "(3,'China','中国','中國',86,'CN','+8'),"
    "(4,'Japan','日本','日本',81,'JP','+9'),"
    "(5,'Macao','澳门','澳門',853,'MO','+8'),"
    "(6,'Germany','德国','德國',49,'DE','+1'),"
    "(7,'Taiwan','台湾','台灣',886,'TW','+8')";

class PhoneArea : public CommonInfoTest {
protected:
    void SetUp() override {
        CommonInfoTest::SetUp();
        seed(kRows);
    }
    void TearDown() override {
        QorvaneDatabase::setSeedPath("");
        CommonInfoTest::TearDown();
    }
    // A database of only these country_code rows as the one the program ships.
    static void seed(const std::string& rows) {
        const std::string path = pf::Sandbox::tmpPath() + "/calling-codes.db";
        pf::FileManager::removeItem(path);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        std::string sql =
            "CREATE TABLE country_code (_id INTEGER PRIMARY KEY, country_en TEXT NOT NULL, country_cn TEXT NOT NULL,"
            " country_tw TEXT NOT NULL, phone INTEGER NOT NULL, country_code TEXT NOT NULL, time TEXT NOT NULL);";
        if (!rows.empty()) sql += "INSERT INTO country_code VALUES " + rows + ";";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        QorvaneDatabase::setSeedPath(path);
        pf::FileManager::removeItem(QorvaneDatabase::databasePath());
    }
    std::shared_ptr<Picker> open(std::shared_ptr<PhoneNumDelegate> delegate = nullptr,
                                 std::shared_ptr<PhoneAreaNumObject> more = nullptr) {
        auto picker = std::make_shared<Picker>();
        picker->countyArray = QorvaneDatabase::sharedInstance()->getAllCountryPhoneNum();
        if (more) picker->countyArray.push_back(more);
        picker->delegate = delegate;
        push(picker);
        return picker;
    }
    // The names of the rows of a section, in order.
    std::vector<std::string> names(long section) {
        std::vector<std::string> out;
        auto table = list();
        if (!table || section >= table->numberOfSections()) return out;
        for (long r = 0; r < table->numberOfRowsInSection(section); ++r) {
            auto cell = table->cellForRowAtIndexPath(pf::IndexPath::forRow(r, section));
            out.push_back(cell ? cell->textLabel()->text() : "");
        }
        return out;
    }
    void search(const std::string& text) {
        ASSERT_TRUE(d.clear(Picker::kPlaceholder)) << d.lastError();
        if (!text.empty()) {
            ASSERT_TRUE(d.typeInto(Picker::kPlaceholder, text)) << d.lastError();
        }
        d.pump(0.1);
    }
};

TEST_F(PhoneArea, ThePopularEntriesComeFirstThenOneSectionPerPinyinLetter) {
    open();
    EXPECT_TRUE(d.sees(Picker::kTitle));
    auto table = list();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->sectionIndexTitles(),
              (std::vector<std::string>{"热门城市", "  A  ", "  D  ", "  M  ", "  R  ", "  T  ", "  X  ", "  Z  "}));
    EXPECT_EQ(names(0), (std::vector<std::string>{"香港", "中国", "澳门", "台湾"})) << "in entry order";
    EXPECT_EQ(names(3), std::vector<std::string>{"美国"});
    EXPECT_EQ(names(1), std::vector<std::string>{"澳门"});
    EXPECT_EQ(rowText(1, 0), "中国 区号: (+86)");
    EXPECT_TRUE(d.sees(Picker::kHotTitle));

    auto& defaults = pf::UserDefaults::standard();
    EXPECT_EQ(defaults.objectForKey(Picker::kIndexKeysDefault).size(), 7u);
    EXPECT_EQ(defaults.objectForKey(Picker::kAllArrDefault)["  Z  "][0]["contryCode"].toString(), "CN");
}

TEST_F(PhoneArea, TheSearchComparesNamesAsTypedAndCodesUpperCased) {
    open();
    struct Case {
        std::string text;
        std::vector<std::string> found;
    };
    const std::vector<Case> cases = {
        {"cn", {"中国"}},                      // the code, upper-cased
        {"china", {}},                         // English names as typed
        {"China", {"中国"}},
        {"门", {"澳门"}},                       // simplified
        {"灣", {"台湾"}},                       // traditional
        {"國", {"美国", "中国", "德国"}},
        {"riben", {"日本"}},                    // pinyin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        search(c.text);
        EXPECT_EQ(list()->numberOfSections(), 1);
        EXPECT_EQ(names(0), c.found);
        EXPECT_TRUE(list()->sectionIndexTitles().empty());
        EXPECT_TRUE(d.sees(Picker::kResultTitle));
    }
    search("");
    EXPECT_EQ(list()->numberOfSections(), 8);
}

// While the search field has the keyboard the list ends where the keyboard begins; a tap on the
// list's background ends editing and the list takes its whole height back.
TEST_F(PhoneArea, TheListEndsAtTheKeyboardAndATapOnItsBackgroundEndsEditing) {
    open();
    auto table = list();
    ASSERT_TRUE(table);
    const pf::Rect whole = table->convertRectTo(table->bounds(), nullptr);
    const double keyboardTop = 667 - pf::Keyboard::heightForScreenWidth(375);
    ASSERT_GT(whole.maxY(), keyboardTop);
    search("riben");
    d.pump(0.5);
    EXPECT_NEAR(table->convertRectTo(table->bounds(), nullptr).maxY(), keyboardTop, 0.5);
    ASSERT_TRUE(d.tapView(table->backgroundView())) << d.lastError();
    d.pump(0.5);
    EXPECT_FALSE(pf::Keyboard::shared().isVisible()) << d.describe();
    EXPECT_EQ(table->convertRectTo(table->bounds(), nullptr), whole);
}

TEST_F(PhoneArea, AStoredGroupingServesAgainAndIsRebuiltForOtherEntries) {
    open();
    ASSERT_TRUE(d.back());
    d.pump(1);
    open();
    EXPECT_EQ(list()->numberOfSections(), 8);
    search("zhongguo");
    EXPECT_EQ(names(0), std::vector<std::string>{"中国"}) << "pinyin is filled on every showing";
    ASSERT_TRUE(d.back());
    d.pump(1);

    auto korea = PhoneAreaNumObject::fromDictionary(
        json(R"({"contryName_en":"Korea","contryName_cn":"韩国","contryNmae_tw":"韓國","phoneNum":"82","contryCode":"KR"})"));
    open(nullptr, korea);
    EXPECT_EQ(list()->sectionIndexTitles(), (std::vector<std::string>{"热门城市", "  A  ", "  D  ", "  H  ", "  M  ",
                                                                      "  R  ", "  T  ", "  X  ", "  Z  "}));
    EXPECT_EQ(pf::UserDefaults::standard().objectForKey(Picker::kIndexKeysDefault).size(), 8u) << "stored again";
}

TEST_F(PhoneArea, NoEntriesAndNoStoreShowNoSection) {
    seed("");
    open();
    EXPECT_EQ(list()->numberOfSections(), 0);
    EXPECT_FALSE(d.sees(Picker::kHotTitle));
}

TEST_F(PhoneArea, AChosenEntryGoesToTheContactFormAndThePickerPops) {
    auto contact = std::make_shared<ContactModel>();
    EXPECT_EQ(contact->countryCode, "+86");
    auto form = std::make_shared<AddContactViewController>();
    form->isAdd = true;
    form->contactModel = contact;
    push(form);
    open(form);
    search("Hong");
    tapAndWait("香港");
    EXPECT_EQ(top(), form);
    EXPECT_EQ(contact->countryCode, "+852");

    open(form);
    ASSERT_TRUE(list()->tapRow(pf::IndexPath::forRow(0, 3)));  // 美国 under "  M  "
    d.pump(1);
    EXPECT_EQ(top(), form);
    EXPECT_EQ(contact->countryCode, "+1") << "an entry built from the stored grouping";
}

}  // namespace
