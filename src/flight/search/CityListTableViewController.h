#pragma once
// CityListTableViewController: the city and airport picker, shared by the flight search form,
// the hotel search home, the question composer and the travel-companion form. The caller makes
// it, sets the mode and its delegate and pushes it; the picker hides the navigation bar and draws
// its own red header (a back button "fanhui" and a search field), then lists the located city,
// the recent picks and the hot cities as button grids (CityViewTableViewCell) and every city
// under its initial letter, with a section index. A pick is added to the recent picks, handed to
// the delegate and the picker pops itself; typing goes to the search screen
// (CitySearchViewController).
//
// Flight mode (isFromHotel NO): the airports of "airport/searchAllAirPorts" (countryType "D", or
// "I" when isInland is NO). The archive "FlistCityTotalArray.data" (Documents) is shown first
// when present; every accepted reply with airports replaces it and the lists. "NAY" and "PVG" are
// never listed (the 北京 and 上海 entries stand for them; PVG may be the located city), "AMV" never
// under a letter; hot cities (cityType not "0") are sorted by cityType. An accepted empty list or
// a failed request lays the failed page ("网络连接异常,请检查网络设置", "重新加载": ask again) over
// the lists, cached ones too; another reply code changes nothing. Recent picks are airport codes
// under the user defaults "inlandepartHistroyCityList" / "inlanarriveHistroyCityList" (and
// "interdepart…" / "interarrive…" for the international list, never shown).
//
// Hotel mode (isFromHotel YES): the cities of "hotelOfHte/getProvinceInfo" (no fields), grouped
// by prefixLetter ("三沙市" always under "S"), kept in the archives "hotelCity.plist" (the
// letter groups), "hotelUnAllCity.plist" (all cities, for the search) and "hotelHotCity.plist"
// (isHotCity "1"); recent picks in "hotelHistoryCity.plist", told apart by the city's id. With
// isShowMyLocation the located group starts with "我的位置" (reported, never stored). An accepted
// empty reply asks once more, then the picker keeps what it shows; a failure or another code
// changes nothing.
//
// Recent picks hold at most 3 entries, newest first, without repeats. The located group comes
// from the user default "currentCity": in flight mode the first archived airport (not "NAY") of
// that city name or, in Latin letters, that pinyin in any case, when it has a name, a city and a
// code; in hotel mode the hotel city of that name.
//
// Replies are stored whatever becomes of the picker: a reply that arrives after it was closed
// still writes the archives (the requests are made outside the screen's request scope).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "flight/search/AirportModel.h"
#include "flight/search/CitySearchViewController.h"
#include "flight/search/CityViewTableViewCell.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextField.h"

struct ServiceReply;

class CityListTableViewConDelegate {
public:
    virtual ~CityListTableViewConDelegate() = default;
    // The picked entry (an airport, or a record carrying only a hotel city) and the picker's
    // isDepart; sent before the picker pops itself.
    virtual void cityListViewControllerRefreshDataWithSelectedAirPortModel(
        const std::shared_ptr<AirPortApbeanlistModel>& model, bool isDepart) {}
};

class CityListTableViewController : public BaseViewController,
                                    public pf::TableViewDataSource,
                                    public pf::TableViewDelegate,
                                    public pf::TextFieldDelegate,
                                    public CityViewCellDelegate,
                                    public SearchResultControllerDelegate {
public:
    using Entries = std::vector<std::shared_ptr<AirPortApbeanlistModel>>;
    using Groups = std::vector<std::shared_ptr<AirportModel>>;

    static constexpr const char* kAirportArchive = "FlistCityTotalArray.data";
    static constexpr const char* kHotelCityFile = "hotelCity.plist";
    static constexpr const char* kHotelAllCityFile = "hotelUnAllCity.plist";
    static constexpr const char* kHotelHotCityFile = "hotelHotCity.plist";
    static constexpr const char* kHotelHistoryFile = "hotelHistoryCity.plist";
    static constexpr const char* kInlandDepartHistory = "inlandepartHistroyCityList";
    static constexpr const char* kInlandArriveHistory = "inlanarriveHistroyCityList";
    static constexpr const char* kInterDepartHistory = "interdepartHistroyCityList";
    static constexpr const char* kInterArriveHistory = "interarriveHistroyCityList";
    static constexpr const char* kCurrentCityKey = "currentCity";
    static constexpr const char* kMyLocation = "我的位置";
    static constexpr const char* kSearchPlaceholder = "请输入城市名称或首字母";
    static constexpr const char* kBackImage = "fanhui";
    // The list of groups: section 0 the located city, 1 the recent picks, 2 the hot cities, then
    // one section per letter group.
    static constexpr const char* kListId = "cityPickerList";
    static constexpr double kHeaderHeight = 64;
    static constexpr double kLetterRowHeight = 43;
    static constexpr double kLetterHeaderHeight = 28;
    static constexpr size_t kHistoryLimit = 3;

    CityListTableViewController();

    // Set by the caller before the push.
    std::weak_ptr<CityListTableViewConDelegate> delegate;
    // Told of a pick after the delegate, for callers that are no delegate (the pick route).
    std::function<void(const std::shared_ptr<AirPortApbeanlistModel>& model, bool isDepart)> onPick;
    bool isDepart = false;
    bool isInland = false;
    bool isFromHotel = false;
    bool isShowMyLocation = false;
    std::string currentCity;

    // ---- The files of the picker, by name, in the Documents folder: a typed archive holding one
    // root value. A missing or damaged file reads as nothing (nil).
    static void keyedArchiverWithArray(const pf::Value& root, const std::string& name);
    static pf::Value keyedUnarchiverWithString(const std::string& name);
    static bool isExistFileWithString(const std::string& name);

    // The launch-time airport list load: nothing when "FlistCityTotalArray.data" exists; else
    // "airport/searchAllAirPorts" {countryType "D"}, whose accepted airports become the archive in
    // the service's order. An accepted empty list runs the load once more (once per process);
    // another code or a failure leaves the file missing and shows nothing.
    static void getFlightCityListForAppDelegate();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // The back button: shows the navigation bar again and pops, with no pick.
    void backAction();

    // pf::TableViewDataSource / pf::TableViewDelegate.
    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    std::vector<std::string> sectionIndexTitlesForTableView(pf::TableView& tableView) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    // pf::TextFieldDelegate: the search field opens the search screen.
    void didBeginEditing(pf::TextField& field) override;

    // A pick from a grid, a letter row or the search.
    void cityGroupCellDidSelectCity(const std::shared_ptr<AirPortApbeanlistModel>& city) override;
    void searchResultControllerDidSelectCity(const std::shared_ptr<AirPortApbeanlistModel>& city) override;

    std::string typeName() const override { return "CityListTableViewController"; }

private:
    void loadLists();
    void loadFlightLists();
    void loadHotelLists();
    void flightReplied(const ServiceReply& reply);
    void hotelReplied(const ServiceReply& reply);
    void showFailedPage();
    void buildFlightLists(const pf::Value& airports);
    void useHotelGroups(const pf::Value& storedGroups);
    void computeLocationGroup();
    void readHistoryGroup();
    void addToHistory(const std::shared_ptr<AirPortApbeanlistModel>& city);
    std::string flightHistoryKey() const;
    const std::shared_ptr<AirportModel>* fixedGroup(long section) const;

    std::shared_ptr<AirportModel> locationCitys_;
    std::shared_ptr<AirportModel> inLandHistoryCitys_;
    std::shared_ptr<AirportModel> inLandHotCitys_;
    Groups inLandCommonCitys_;
    Entries inLandCommonList_;
    Entries flightTotalCity_;
    std::vector<std::string> alphabetArray_;
    bool hotelRetried_ = false;

    std::shared_ptr<pf::View> header_;
    std::shared_ptr<pf::TextField> searchField_;
    std::shared_ptr<pf::TableView> tableView_;
};
