#pragma once
// HotelResultViewController: the paged list of the hotels of one search ("hotelOfHte/getHotelInfo",
// ten a page, pages counted from 1 as "hqc.page"), with its navigation bar (back, map, the stay
// dates, the keyword field with live suggestions) and, in normal mode, its bottom bar (area
// filter, price/star/distance picker, sort menu). Every change of the search asks for page 1
// again, which replaces the rows.
//
// A page (PCMNWE::hotelListPage) asks for the search's city and stay, the default area around
// the search's position while it applies ("noLimit": until the first confirmed picker choice),
// the page, and every filter entry (`diction`).
//
// Paging (through PagedList, one page request at a time; a newer request drops the reply of the
// one it replaces): only hotels with a positive lowest price are listed. The page counter advances
// only on a "1000" reply. After a "1000" page the footer says more may follow when the reply held
// more than 9 hotels, and shows once ten or more hotels have arrived since page 1 (hotels dropped
// for their price count too, so such a hotel never stops paging). Page 1 scrolls to the top and
// shows the tip "%@家酒店" (the total less the hotels dropped from that page) for 2.5 s. A refused
// page 1 empties the list (the empty view "暂无符合条件的酒店信息"); a refused later page adds
// nothing and leaves paging possible. A failed page shows the failure page, whose "重新加载" asks
// for the same page again (with the loading view for page 1).
//
// Employee-welfare mode: one request of four fields ("chainCode", "hotelCode", "StartDate",
// "EndDate"), only priced hotels whose name holds the confirmed keyword, marked as welfare
// hotels; no map button, bottom bar, suggestions, paging or tip.
//
// A tap on a hotel records it in the recently viewed hotels and opens the hotel detail by route.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "base/screens/HotelScreens.h"
#include "core/ServiceReply.h"
#include "hotel/PCMNWE+Hotel.h"
#include "hotel/HotelCalendarViewController.h"
#include "hotel/HotelFilterBar.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/vendor/PlaceSearch.h"

namespace pf {
class Button;
class Label;
}  // namespace pf
class HotelMainNoDataView;
class HotelModel;
class HotelNameModel;
class HotelQueryModel;
class PagedList;

class HotelResultViewController : public BaseViewController,
                                  public pf::TableViewDataSource,
                                  public pf::TableViewDelegate,
                                  public pf::TextFieldDelegate,
                                  public HotelCalendarViewControllerDelegate,
                                  public HotelFilterBarDelegate,
                                  public pf::PlaceSearchDelegate {
public:
    static constexpr const char* kAnalyticsEvent = "hotel_list";
    static constexpr const char* kEmptyPrompt = "暂无符合条件的酒店信息";
    // The id of the hotels' list.
    static constexpr const char* kListId = "hotelResultList";
    // Ids of the suggestion table and of the bar's three buttons (followed by 0 place, 1 price and
    // stars, 2 order).
    static constexpr const char* kSuggestionsId = "hotelSuggestions";
    static constexpr const char* kBarButtonId = HotelFilterBar::kBarButtonId;
    // The check mark of the chosen row of the sort menu.
    static constexpr const char* kSortCheckId = HotelFilterBar::kSortCheckId;
    static constexpr const char* kEmptyImage = "noRoomsData_hotel";
    static constexpr const char* kCountTip = "%ld家酒店";
    static constexpr double kCountTipSeconds = 2.5;
    static constexpr long kListTag = 1992;
    static constexpr long kBlankPageKind = 12;
    static constexpr const char* kKeywordPlaceholder = "关键字/酒店名";
    static constexpr const char* kSearchFields = HotelFilterBar::kSearchFields;
    static constexpr const char* kPlaceTypes = "190700|120200|120201|120202|120203|141200|150100|150200|150500";
    static constexpr const char* kHotelTipLabel = "酒店";
    static constexpr const char* kPlaceTipLabel = "地标";
    static constexpr const char* kDoneTitle = "完成";
    // Bottom bar.
    static constexpr double kBottomBarHeight = HotelFilterBar::kHeight;
    static constexpr double kBarSeconds = 0.3;
    static constexpr const char* kRecommended = HotelFilterBar::kRecommended;
    static constexpr const char* kAreaNotification = "sentModelToResultViewController";

    // A keyword suggestion: a hotel name of the city, or a place of the place search (its
    // location in BD-09 degrees of five decimals).
    struct Tip {
        std::shared_ptr<HotelNameModel> hotel;
        pf::PlaceTip place;
        bool isHotel() const { return hotel != nullptr; }
    };

    HotelResultViewController();
    ~HotelResultViewController() override;

    // ---- Configuration (before the screen loads) ----
    void setQueryModel(std::shared_ptr<HotelQueryModel> query) { queryModel_ = std::move(query); }
    // The picker's last result and the filter entries: objects shared with the map.
    void setDictionary(std::shared_ptr<pf::Value> dictionary);
    void setDiction(std::shared_ptr<pf::Value> diction);
    void setEmployeeWelfare(bool welfare) { employeeWelfare_ = welfare; }
    // The search home's completion, which the back button hands the picker's last choice.
    void setPickerChoiceBack(std::function<void(const std::optional<Routes::HotelPriceChoice>&)> handBack) {
        pickerChoiceBack_ = std::move(handBack);
    }
    // The map hands its rows back (shown when the list is shown again, without a request).
    void setHotelList(std::vector<std::shared_ptr<HotelModel>> hotels) {
        hotelList_.assign(std::make_move_iterator(hotels.begin()), std::make_move_iterator(hotels.end()));
    }

    // ---- Lifecycle ----
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // The back button: to the search home when one is on the stack (its return point), handing it
    // the picker's last choice; else one screen back.
    void backHome() override;

    // ---- The list ----
    // Page 1 (with the loading view) or the page after the last one accepted.
    void requestHotelListWithPage(long page);
    void myTableViewReloadData(const std::shared_ptr<pf::TableView>& table);
    void openMap();

    // ---- Bottom bar (HotelFilterBar) ----
    void filterBarChanged() override;
    void filterBarOpenArea() override;
    void areaChosen(const pf::Notification& notification);

    // ---- Dates and keyword ----
    void openCalendar();
    bool hasDidSelectedInDateOutDate() const override { return true; }
    void hotelCalendarViewControllerDidSelectedInDateOutDate(HotelCalendarViewController& calendar, double inDate,
                                                             double outDate) override;
    bool hasDidSelectedDate() const override { return true; }
    void hotelCalendarViewControllerDidSelectedDate(HotelCalendarViewController& calendar, double date) override;
    void searchTipsWithKey(const std::string& key);
    void onInputTipsSearchDone(const pf::PlaceTipQuery& query, const std::vector<pf::PlaceTip>& tips) override;
    void didFailWithError(const pf::PlaceTipQuery& query, const std::string& error) override;

    // pf::TextFieldDelegate
    bool shouldBeginEditing(pf::TextField& field) override;
    bool shouldEndEditing(pf::TextField& field) override;
    bool shouldReturn(pf::TextField& field) override;
    bool shouldClear(pf::TextField& field) override;

    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    bool rowHeightsAreUniform(pf::TableView&) override { return true; }
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void scrollViewWillBeginDragging(pf::ScrollView& scrollView) override;
    void scrollViewDidScroll(pf::ScrollView& scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView& scrollView, bool decelerate) override;
    void scrollViewDidEndDecelerating(pf::ScrollView& scrollView) override;

    void touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;

    std::string typeName() const override { return "HotelResultViewController"; }

private:
    // Building.
    void buildNavigationBar();
    void buildTables();
    void buildBottomBar();
    void setNavigationBarBackground(const char* image);
    std::string dateLabelText() const;

    // The list's replies. A page is mapped off the main thread (listPageOf, the request's
    // mapper), each hotel taking its element's values over: the hotels with a positive lowest
    // price, and how many elements the page held.
    struct ListPage {
        size_t elements = 0;
        std::vector<std::shared_ptr<HotelModel>> hotels;
    };
    static ListPage listPageOf(ReplyData& data);
    // The search of a page request.
    PCMNWE::HotelListPage pageQuery(long page) const;
    bool takePage(long page, const ServiceReply& reply);
    void pageNotTaken(const ServiceReply& reply);
    void takeTotals(const ServiceReply& reply);
    void showCountTip(long count);
    void showEmptyViewIfNeeded();
    bool showsFooter() const;
    void requestHotelNames();
    void requestWelfareList(const std::optional<std::string>& nameFilter);
    void welfareArrived(const ServiceReply& reply, const std::optional<std::string>& nameFilter);

    // Bottom bar.
    void showBottomBar(bool shown);

    // Keyword suggestions.
    void keywordChanged(const pf::Notification& notification);
    void suggestionTapped(const Tip& tip);

    std::shared_ptr<HotelQueryModel> queryModel_;
    std::shared_ptr<pf::Value> dictionary_;
    std::shared_ptr<pf::Value> diction_;
    bool employeeWelfare_ = false;
    std::function<void(const std::optional<Routes::HotelPriceChoice>&)> pickerChoiceBack_;
    // In blocks: a page added to thousands of hotels moves none of them (a vector grown past its
    // room moves every hotel, into memory the system has to hand over page by page).
    std::deque<std::shared_ptr<HotelModel>> hotelList_;
    std::vector<std::shared_ptr<HotelModel>> historyArray_;
    long hotelsTotalCount_ = 0;
    long hotelsTotal_ = 0;
    long receivedSinceFirstPage_ = 0;

    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<pf::TableView> searchTableView_;
    std::shared_ptr<HotelMainNoDataView> noDataView_;
    std::shared_ptr<PagedList> paged_;
    std::shared_ptr<ServiceRequest> welfareRequest_;

    // Bottom bar.
    std::shared_ptr<HotelFilterBar> filterBar_;
    std::shared_ptr<pf::View> bottomView_;
    double dragStartOffset_ = 0;

    // Navigation bar and keyword.
    std::weak_ptr<pf::TextField> myTextField_;
    std::weak_ptr<pf::Label> timeLabel_;
    std::shared_ptr<pf::View> resultToolbar_;
    std::vector<Tip> tips_;
    std::vector<std::shared_ptr<HotelNameModel>> tipHotels_;
    std::string searchStr_;
    bool isSearch_ = false;
    bool isClear_ = false;
    std::shared_ptr<pf::PlaceSearchSession> search_;
};
