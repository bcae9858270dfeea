#pragma once
// CitySearchViewController: the picker's search screen. A red 64-point header holds the search
// bar (RYSearchView); the matches are listed below it, 43-point rows of 15-point dark grey text.
//
// Every change of the text searches the picker's entries (cityData) for the text in capitals:
//   airport entries (a non-empty cityName): cityName, pinYinJ, pinYinQ or airportCode begins
//     with it; the row reads "cityName(airport)" with "首都机场/南苑机场" for 北京, "浦东机场/虹桥机场"
//     for 上海, else the airport's name;
//   hotel entries: the hotel city's name, or its enName in capitals or in small letters, begins
//     with it; the row reads the name.
// Prefixes are compared exactly; an empty text matches nothing. The matches are ordered by the
// letters "A" to "Z" of their key letter (the first letter of pinYinQ, or of the hotel city's
// enName, in capitals), keeping their order within a letter; entries without a key letter in
// "A" … "Z", and the airport "AMV", are dropped.
//
// A tapped match goes to the result delegate (the picker, which closes this screen); "取消" pops
// this screen without a pick; dragging the list lowers the keyboard.
#include <memory>
#include <string>
#include <vector>

#include "flight/search/RYSearchView.h"
#include "platform/controllers/ViewController.h"
#include "platform/lists/TableView.h"

class AirPortApbeanlistModel;

class SearchResultControllerDelegate {
public:
    virtual ~SearchResultControllerDelegate() = default;
    virtual void searchResultControllerDidSelectCity(const std::shared_ptr<AirPortApbeanlistModel>& city) = 0;
};

class CitySearchViewController : public pf::ViewController,
                                 public pf::TableViewDataSource,
                                 public pf::TableViewDelegate,
                                 public RYSearchViewDelegate {
public:
    using Entries = std::vector<std::shared_ptr<AirPortApbeanlistModel>>;

    static constexpr const char* kBeijingAirports = "首都机场/南苑机场";
    static constexpr const char* kShanghaiAirports = "浦东机场/虹桥机场";
    static constexpr double kRowHeight = 43;
    static constexpr const char* kResultsId = "citySearchResults";  // the table of matches

    // The entries to search, set by the picker before the push.
    Entries cityData;
    std::weak_ptr<SearchResultControllerDelegate> searchResultDelegate;

    std::shared_ptr<pf::TableView> tableView() const { return tableView_.lock(); }

    // Recomputes the matches for `query` (the typed text in capitals) and reloads the list.
    void updateSearchResultsForSearchController(const std::string& query);
    // The text of a match's row.
    static std::string rowText(const AirPortApbeanlistModel& entry);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // pf::TableViewDataSource / pf::TableViewDelegate.
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void scrollViewWillBeginDragging(pf::ScrollView& scrollView) override;

    // RYSearchViewDelegate.
    void searchViewBackToPreviousCon() override;
    void searchSuperViewReloadWithTextF(pf::TextField& field) override;

    std::string typeName() const override { return "CitySearchViewController"; }

private:
    Entries data_;
    std::weak_ptr<pf::TableView> tableView_;
    std::shared_ptr<RYSearchView> searchView_;
};
