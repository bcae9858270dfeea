#pragma once
// NewSelectTicketView: the filter panel the flight lists raise from the bottom. Left, five
// categories ("起飞时间", "航空公司", "机型", "舱位", "机场"); right, the options of the category
// shown; at the top "清空", "取消" and "确定". The member ticks options; "确定" filters the flights
// the list gave the panel and hands the result to the delegate. Choices stay between openings and
// the list applies them to every new reply (backSelection).
//
// Options: departure time "时间不限" and the four slots "00:00--06:00" … "18:00--24:00" (by the
// departure hour); the airlines of the flights (trimmed, in order, after "公司不限"); aircraft
// "机型不限", "大飞机", "小飞机" (shown and ticked, but no flight carries a size, so they filter
// nothing); cabin class "舱位不限", "经济舱", "头等舱/商务舱" (one choice, written at once to the user
// default "selectedCabin"); the airports of the departure city and of the arrival city from the
// airport archive, each section with its own "不限" entry (one choice per section). Every "any"
// option reads "不限".
//
// Filter: the ticked slots in tick order (all flights for "时间不限"); then the departure and
// arrival airports (the airport label, name and terminal, begins with the chosen name); then the
// cabin class; then the ticked airlines (a flight whose trimmed airline name equals one of them).
// "清空" puts every category back to "any" (and "selectedCabin" to "舱位不限") without filtering; the
// delegate's flag is false after a clear until the panel gets new flights.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "flight/list/FlightSelection.h"
#include "platform/lists/TableView.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
}
class AirPortApbeanlistModel;
class NewFlightModel;
class NewSelectTicketView;

class NewSelectTicketViewDelegete {
public:
    virtual ~NewSelectTicketViewDelegete() = default;
    // The flights that pass, as places in the panel's flights (totalFlightArray).
    virtual void newSelectTicketViewSelectArray(NewSelectTicketView& view, FlightSelection flights, bool isClearn) {}
    virtual void newSelectTicketViewCancleClick(NewSelectTicketView& view) {}
};

class NewSelectTicketView : public pf::View, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    enum Category { Time = 0, Company, Style, Cabin, Airport };

    static constexpr const char* kTimeTitle = "起飞时间";
    static constexpr const char* kCompanyTitle = "航空公司";
    static constexpr const char* kStyleTitle = "机型";
    static constexpr const char* kCabinTitle = "舱位";
    static constexpr const char* kAirportTitle = "机场";
    static constexpr const char* kClearTitle = "清空";
    static constexpr const char* kCancelTitle = "取消";
    static constexpr const char* kSureTitle = "确定";
    static constexpr const char* kAnyTime = "时间不限";
    static constexpr const char* kAnyCompany = "公司不限";
    static constexpr const char* kAnyStyle = "机型不限";
    static constexpr const char* kAnyCabin = "舱位不限";
    static constexpr const char* kEconomy = "经济舱";
    static constexpr const char* kFirstOrBusiness = "头等舱/商务舱";
    static constexpr const char* kAnyDepartAirport = "去时机场不限";
    static constexpr const char* kAnyArriveAirport = "返回机场不限";
    static constexpr const char* kAnyText = "不限";
    static constexpr const char* kSelectedCabinKey = "selectedCabin";
    static constexpr const char* kOptionsId = "filterOptions";  // the table of the shown category's options

    // A panel for the two cities (their airports come from the airport archive).
    static std::shared_ptr<NewSelectTicketView> newSelectTicketViewWithDepartCity(const std::string& departCity,
                                                                                   const std::string& desCityName);
    NewSelectTicketView();

    // The flights of the current reply; the selection stays. A list given shared is kept as it
    // is, not copied (it must not change while the panel has it); given again, what the filter
    // reads of its flights is not worked out again.
    void setTotalFlightArray(std::vector<std::shared_ptr<NewFlightModel>> flights);
    void setTotalFlightArray(std::shared_ptr<const FlightSelection::Flights> flights);
    // The panel's filter applied to totalFlightArray (the delegate is not told): the flights that
    // pass, as places in totalFlightArray.
    FlightSelection backSelection() const;

    // Actions.
    void btnClick(pf::Button& button);
    void cleanSelect();
    void cancleBtn();
    void sureBtnClick();

    std::weak_ptr<NewSelectTicketViewDelegete> delegate;

    // Whether an option of a category is ticked.
    bool isTicked(Category category, const std::string& text) const;
    // The departure slot of a "yyyy-MM-dd HH:mm" time (an unreadable time counts as hour 0).
    static std::string slotOf(const std::string& departureTime);

    // pf::TableViewDataSource / pf::TableViewDelegate.
    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void scrollViewDidScroll(pf::ScrollView& scrollView) override;

    void layoutSubviews() override;
    std::string typeName() const override { return "NewSelectTicketView"; }

private:
    struct Tick {
        Category category;
        std::string text;
    };
    void awakeFromNib(const std::string& departCity, const std::string& arriveCity);
    void showCategory(Category category);
    void setMarker(Category category, bool on);
    std::vector<std::string> optionsOf(Category category) const;
    void untickCategory(Category category);

    std::shared_ptr<const FlightSelection::Flights> totalFlightArray_ =
        std::make_shared<const FlightSelection::Flights>();
    std::vector<Tick> selectArray_;
    std::vector<std::string> companyArray_;
    std::vector<std::shared_ptr<AirPortApbeanlistModel>> leftAirArray_, arriveAirArray_;
    std::shared_ptr<AirPortApbeanlistModel> departDict_, arriveDict_;
    std::string selectCabinStr_;
    // What the filter reads of each flight of totalFlightArray_, worked out once when the flights
    // are given, side by side: no flight record is read for the time, cabin or airline choice.
    struct FlightFacts {
        bool present = false;  // not a null record
        bool hasEconomy = false, hasFirstOrBusiness = false;
        uint32_t airline = 0;  // the trimmed airline name's place in companyArray_ (after "公司不限")
    };
    std::vector<FlightFacts> facts_;
    std::vector<uint32_t> slots_[4];  // the flights of each departure slot, by place
    std::string departCity_, arriveCity_;
    bool isClear_ = false;
    Category shown_ = Time;
    bool markers_[5] = {false, false, false, false, false};
    std::shared_ptr<pf::TableView> selectTableView_;
    std::shared_ptr<pf::Button> clearButton_, cancelButton_, trueButton_;
    std::vector<std::shared_ptr<pf::Button>> btnArray_;  // in Category order
    std::shared_ptr<pf::View> topBar_, leftBar_;
};
