// The picker's search screen as a person uses it: touching the picker's search field opens it,
// every typed letter lists the matches in letter order, a tapped match is the picker's pick and
// "取消" goes back without one.
#include <gtest/gtest.h>

#include "FlightSearchFixture.h"
#include "flight/search/CitySearchViewController.h"
#include "flight/search/RYSearchView.h"
#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

using namespace flightsearch_test;

namespace {


struct SearchPicks : CityListTableViewConDelegate {
    std::vector<std::string> picked;
    void cityListViewControllerRefreshDataWithSelectedAirPortModel(const std::shared_ptr<AirPortApbeanlistModel>& m,
                                                                   bool) override {
        picked.push_back(m->airportCode.empty() ? m->hotelCityName() : m->airportCode);
    }
};

class PickerSearch : public FlightSearchTest {
protected:
    std::shared_ptr<SearchPicks> picks = std::make_shared<SearchPicks>();
    std::shared_ptr<CitySearchViewController> search;

    std::shared_ptr<Picker> openSearch(bool hotel) {
        auto picker = std::make_shared<Picker>();
        picker->delegate = picks;
        picker->isDepart = true;
        picker->isInland = true;
        picker->isFromHotel = hotel;
        push(picker);
        EXPECT_TRUE(d.tap(Picker::kSearchPlaceholder)) << d.lastError();
        d.pump(1);
        search = std::dynamic_pointer_cast<CitySearchViewController>(top());
        EXPECT_TRUE(search);
        return picker;
    }
    // Replaces the typed text, a character at a time, and reads the rows shown.
    std::vector<std::string> typed(const std::string& text) {
        auto field = d.findAs<pf::TextField>(RYSearchView::kPlaceholder);
        if (!field) {
            ADD_FAILURE() << "no search field\n" << d.describe();
            return {};
        }
        while (!field->text().empty()) {
            if (!d.deleteBackward()) {
                ADD_FAILURE() << d.lastError();
                break;
            }
        }
        if (!text.empty()) {
            EXPECT_TRUE(d.type(text)) << d.lastError();
        }
        d.pump(0);
        std::vector<std::string> rows;
        auto table = d.findAs<pf::TableView>(CitySearchViewController::kResultsId);
        for (long r = 0; table && r < table->numberOfRowsInSection(0); ++r) {
            auto cell = table->cellForRowAtIndexPath({0, r});
            rows.push_back(cell ? cell->textLabel()->text() : "(not shown)");
        }
        return rows;
    }
};

TEST_F(PickerSearch, AirportsMatchByNamePinyinInitialsOrCodeInLetterOrder) {
    archiveAirports();
    service.reply(PCMNWE::kAirportsPath, okReply(kAirports));
    openSearch(false);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    auto field = d.findAs<pf::TextField>(RYSearchView::kPlaceholder);
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->isEditing());
    EXPECT_TRUE(d.sees("取消"));

    struct Row {
        const char* text;
        std::vector<std::string> rows;
    } rows[] = {
        {"", {}},
        {"b", {"北京(首都机场/南苑机场)", "包头(二里半机场)", "北海(福成机场)"}},
        {"c", {"成都(双流机场)", "广州(白云机场)"}},  // CAN by its code, under its own pinyin's G
        {"d", {"大连(周水子机场)"}},                   // a pinyin in small letters: by its initials
        {"北京", {"北京(首都机场/南苑机场)"}},
        {"上海", {"上海(浦东机场/虹桥机场)"}},
        {"AMV", {}},
        {"a", {}},
        {"二连", {}},  // a pinyin outside A-Z
        {"x", {}},     // international airports are not listed
    };
    for (const auto& row : rows) EXPECT_EQ(typed(row.text), row.rows) << row.text;

    typed("c");
    EXPECT_TRUE(d.sees("成都(双流机场)"));
    ASSERT_TRUE(d.tap("广州(白云机场)")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(picks->picked, std::vector<std::string>{"CAN"});
    EXPECT_EQ(top(), opener);
    EXPECT_EQ(pf::UserDefaults::standard().objectForKey(Picker::kInlandDepartHistory), json(R"(["CAN"])"));
}

TEST_F(PickerSearch, CancelGoesBackToThePickerWithoutAPick) {
    archiveAirports();
    service.reply(PCMNWE::kAirportsPath, okReply(kAirports));
    auto picker = openSearch(false);
    typed("b");
    ASSERT_TRUE(d.tap("取消")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(top(), picker);
    EXPECT_TRUE(picks->picked.empty());
    EXPECT_TRUE(nav->isNavigationBarHidden());
}

TEST_F(PickerSearch, HotelCitiesMatchByNameOrEnglishName) {
    // Without a stored city list there is nothing to search.
    service.drop(HotelCityModel::kProvinceInfoPath);
    openSearch(true);
    EXPECT_TRUE(typed("s").empty());
    nav->popToViewController(opener, false);

    service.reply(HotelCityModel::kProvinceInfoPath, okReply(R"([
      {"id":"2","name":"上海","enName":"Shanghai","prefixLetter":"S"},
      {"id":"9","name":"三沙市","enName":"sansha","prefixLetter":"X"},
      {"id":"1","name":"北京","enName":"beijing","prefixLetter":"B"},
      {"id":"5","name":"无英文","prefixLetter":"W"}])"));
    openSearch(true);  // this opening stores the list; the search reads it on the next touch
    nav->popToViewController(opener, false);
    d.pump(0);
    openSearch(true);
    EXPECT_EQ(typed("s"), (std::vector<std::string>{"上海", "三沙市"}));  // in the stored order
    EXPECT_EQ(typed("北"), (std::vector<std::string>{"北京"}));
    EXPECT_TRUE(typed("无").empty());  // no English name, no letter
    typed("b");
    ASSERT_TRUE(d.tap("北京")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(picks->picked, std::vector<std::string>{"北京"});
    EXPECT_EQ(top(), opener);
}

}  // namespace
