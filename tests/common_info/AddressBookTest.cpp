// The phone's address book as the contact form opens it: access, which numbers are listed and
// how, the groups by initial letter, the search, and the contact handed back.
#include <gtest/gtest.h>

#include <algorithm>

#include "CommonInfoFixture.h"
#include "common_info/AddContactViewController.h"
#include "common_info/AddressBookTableViewController.h"
#include "core/booking/ContactModel.h"
#include "common_info/HanziInitialLetter.h"
#include "common_info/ZCAddressBook.h"
#include "platform/ui/SearchBar.h"
#include "platform/vendor/AddressBook.h"

using namespace commoninfo_test;

namespace {
using Book = AddressBookTableViewController;

TEST(AddressBookNumbers, OnlyMainlandMobileNumbersAreKeptWithoutPrefixesAndPunctuation) {
    struct Case {
        const char* written;
        std::optional<std::string> listed;
    };
    const Case cases[] = {
        {"+86 13800138000", "13800138000"},
        {"138-0013-8000", "13800138000"},
        {"+86-17951-138-0013-8000", "13800138000"},
        {"1791113800138000", "13800138000"},
        {"138 0013 8000", "13800138000"},   // blanks without a hyphen
        {"(138)00138000", "13800138000"},   // brackets without a hyphen
        {" 15012345678 ", "15012345678"},
        {"17012345678", "17012345678"},
        {"14712345678", "14712345678"},
        {"17712345678", std::nullopt},
        {"14512345678", std::nullopt},
        {"15412345678", std::nullopt},
        {"1380013800", std::nullopt},
        {"010-62345678", std::nullopt},
        {"+852 61234567", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(Book::requiredPhoneNumber(c.written), c.listed);
    }
}

class AddressBook : public CommonInfoTest {
protected:
    std::shared_ptr<AddContactViewController> form = std::make_shared<AddContactViewController>();

    void SetUp() override {
        CommonInfoTest::SetUp();
        form->isAdd = true;
        form->contactModel = std::make_shared<ContactModel>();
        form->contactModel->id = "C7";
        form->contactModel->memail = "kept@example.com";
        push(form);
    }
    static void people(std::vector<pf::AddressBookPerson> list) { pf::AddressBook::shared().setPeople(std::move(list)); }
    // Opens the address book from the form; whether it shows.
    bool openBook() {
        tapAndWait(AddContactViewController::kAddressBookTitle);
        return d.sees(Book::kTitle);
    }
    // The book's groups: the letters of its index.
    std::vector<std::string> groups() const { return list()->sectionIndexTitles(); }
    // The rows of the group of `letter`, each "<name> <number>".
    std::vector<std::string> members(const std::string& letter) const {
        const auto letters = groups();
        const auto at = std::find(letters.begin(), letters.end(), letter);
        std::vector<std::string> names;
        if (at == letters.end()) return names;
        const long section = long(at - letters.begin());
        for (long r = 0; r < rowCount(section); ++r) names.push_back(rowText(r, section));
        return names;
    }
    // Every row the book shows, section by section.
    std::vector<std::string> shown() const {
        std::vector<std::string> names;
        for (long s = 0; s < list()->numberOfSections(); ++s) {
            for (long r = 0; r < rowCount(s); ++r) names.push_back(rowText(r, s));
        }
        return names;
    }
};

TEST_F(AddressBook, TheInitialLetterTableGivesTheCommonReadingOfEachCharacter) {
    const std::pair<const char*, char> rows[] = {
        {"一", 'y'}, {"丁", 'd'}, {"万", 'w'}, {"张", 'z'}, {"王", 'w'}, {"李", 'l'}, {"曾", 'c'}, {"解", 'j'},
        {"仇", 'c'}, {"朴", 'p'}, {"查", 'c'}, {"能", 'n'}, {"乐", 'l'}, {"单", 'd'},
        {"兙", 's'},  // no reading in the transliteration: the table's own entry
    };
    for (const auto& [character, letter] : rows) {
        SCOPED_TRACE(character);
        EXPECT_EQ(hanziInitialLetter(pf::codePoints(character).front().value), letter);
    }
    EXPECT_EQ(hanziInitialLetter(U'A'), 'A');
    EXPECT_EQ(hanziInitialLetter(U'7'), '7');
    EXPECT_EQ(Book::requiredGroupName("张三"), "Z");
    EXPECT_EQ(Book::requiredGroupName("曾小明"), "Z");
    EXPECT_EQ(Book::requiredGroupName("单田芳"), "S");
    EXPECT_EQ(Book::requiredGroupName("解放"), "X");
    EXPECT_EQ(Book::requiredGroupName("乐乐"), "Y");
    EXPECT_EQ(Book::requiredGroupName("anna"), "A");
    EXPECT_EQ(Book::requiredGroupName("13900139000"), "#");
}

TEST_F(AddressBook, ListsOnePersonANumberGroupedByInitialWithNamelessPeopleUnderTheHash) {
    people({
        {"三", "张", {"+86 13800138001"}},
        {"小明", "曾", {"010-62345678", "15000150000", "18600186000"}},  // the last valid number wins
        {"田芳", "单", {"138-0013-8003"}},
        {"放", "解", {"13800138004"}},
        {"", "", {"13900139000"}},
        {"四", "李", {"010-62345678"}},  // a landline only
        {"三", "张", {"13800138001"}},   // the same name and number again
        {"三", "张", {"13800138009"}},   // the same name with another number
    });
    ASSERT_TRUE(openBook());
    EXPECT_EQ(pf::AddressBook::shared().accessRequests(), 1);
    EXPECT_EQ(groups(), (std::vector<std::string>{"#", "S", "X", "Z"}));
    EXPECT_EQ(list()->numberOfSections(), 4);
    EXPECT_EQ(members("#"), std::vector<std::string>{"13900139000 13900139000"});
    EXPECT_EQ(members("S"), std::vector<std::string>{"单田芳 13800138003"});
    EXPECT_EQ(members("X"), std::vector<std::string>{"解放 13800138004"});
    EXPECT_EQ(members("Z"), (std::vector<std::string>{"张三 13800138001", "张三 13800138009", "曾小明 18600186000"}));
    EXPECT_TRUE(d.sees("单田芳"));
}

TEST_F(AddressBook, SearchingFindsByPinyinOrNumberAndTheTappedEntryFillsTheFormKeepingIdAndEmail) {
    people({{"三", "张", {"13800138001"}}, {"Anna", "Smith", {"+86-186-0018-6000"}}, {"四", "李", {"13900139002"}}});
    ASSERT_TRUE(openBook());
    ASSERT_TRUE(d.typeInto(Book::kSearchPlaceholder, "zhang"));
    d.pump(0);
    EXPECT_EQ(shown(), std::vector<std::string>{"张三 13800138001"});
    EXPECT_TRUE(d.sees(pf::SearchBar::kCancelTitle));
    EXPECT_TRUE(groups().empty());

    ASSERT_TRUE(d.clear(Book::kSearchPlaceholder));
    ASSERT_TRUE(d.typeInto(Book::kSearchPlaceholder, "0018"));
    d.pump(0);
    EXPECT_EQ(shown(), std::vector<std::string>{"Anna Smith 18600186000"});
    ASSERT_TRUE(d.pressReturn());  // the search key closes the keyboard
    ASSERT_NE(d.findAs<pf::TextField>(Book::kSearchPlaceholder), nullptr);
    EXPECT_FALSE(d.findAs<pf::TextField>(Book::kSearchPlaceholder)->isEditing());

    ASSERT_TRUE(d.tap("Anna Smith")) << d.describe();
    d.pump(1);
    EXPECT_EQ(top(), form);
    EXPECT_FALSE(form->presentedViewController());
    EXPECT_EQ(fieldText(AddContactViewController::kNamePlaceholder), "AnnaSmith");  // blanks removed
    EXPECT_EQ(fieldText(AddContactViewController::kMobilePlaceholder), "18600186000");
    // The form's contact keeps its id and email: a save sends them.
    service.reply("commonContact/saveOrUpdate", okReply());
    tapAndWait(AddContactViewController::kSaveTitle);
    auto save = service.lastRequest("commonContact/saveOrUpdate");
    ASSERT_TRUE(save) << frontAlert().message;
    EXPECT_EQ(save->fields["contact.id"].asString(), "C7");
    EXPECT_EQ(save->fields["contact.MEmail"].asString(), "kept@example.com");
    EXPECT_EQ(save->fields["contact.MSurname"].asString(), "AnnaSmith");
    EXPECT_EQ(save->fields["contact.MMobile"].asString(), "18600186000");
}

TEST_F(AddressBook, AKeyThatMatchesNothingShowsTheWholeListAndCancelKeepsTheText) {
    people({{"三", "张", {"13800138001"}}, {"四", "李", {"13900139002"}}});
    ASSERT_TRUE(openBook());
    ASSERT_TRUE(d.typeInto(Book::kSearchPlaceholder, "wang"));
    d.pump(0);
    EXPECT_EQ(list()->numberOfSections(), 2);
    EXPECT_TRUE(d.sees("张三"));
    ASSERT_TRUE(d.tap(pf::SearchBar::kCancelTitle));
    d.pump(0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"李四 13900139002", "张三 13800138001"}));
    ASSERT_NE(d.findAs<pf::TextField>(Book::kSearchPlaceholder), nullptr);
    EXPECT_EQ(d.findAs<pf::TextField>(Book::kSearchPlaceholder)->text(), "wang");
    EXPECT_FALSE(d.sees(pf::SearchBar::kCancelTitle));
}

TEST_F(AddressBook, RefusedAccessShowsItsAlertOverAnEmptyListAndTheBackButtonAnswersNo) {
    struct Case {
        pf::AddressBookAuthorization status;
        bool answer;
        bool alerts;
    };
    for (const Case& c : {Case{pf::AddressBookAuthorization::NotDetermined, false, true},
                          Case{pf::AddressBookAuthorization::Denied, true, true},
                          Case{pf::AddressBookAuthorization::Restricted, true, false}}) {
        SCOPED_TRACE(int(c.status));
        people({{"三", "张", {"13800138001"}}});
        pf::AddressBook::shared().setAuthorizationStatus(c.status);
        pf::AddressBook::shared().setAccessAnswer(c.answer);
        ASSERT_TRUE(openBook());
        Front alert = frontAlert();
        EXPECT_EQ(alert.shown, c.alerts);
        if (c.alerts) {
            EXPECT_EQ(alert.title, "提示");
            EXPECT_EQ(alert.message, "通讯录访问权限不足");
            EXPECT_EQ(alert.buttons, std::vector<std::string>{"关闭"});
            press("关闭");
        }
        EXPECT_EQ(list()->numberOfSections(), 0);
        EXPECT_FALSE(d.sees("张三"));
        ASSERT_TRUE(d.tap("special_navbar_back")) << d.describe();
        d.pump(1);
        EXPECT_EQ(top(), form);
        EXPECT_FALSE(form->presentedViewController());
        EXPECT_EQ(fieldText(AddContactViewController::kNamePlaceholder), "") << "nothing taken";
        EXPECT_EQ(fieldText(AddContactViewController::kMobilePlaceholder), "");
    }
}

}  // namespace
