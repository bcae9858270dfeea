#pragma once
// HotelFilterBar: the bottom bar of the hotel result list and of the hotel map: "筛选" (the area
// filter, which its screen presents), the price, star and distance picker ("星级价格", or
// "星级价格距离" for a search around a place) and the sort menu ("推荐排序", "价格从低到高",
// "价格从高到低", and "距离从近到远" while the search has a position). Each choice changes the
// filter entries (`diction`, shared with the screen's requests), keeps its label in the user
// defaults the search home clears ("selectPrice" with "selectPriceIndex", "selectSortType" with
// "selectSortIndex"; the area filter writes "seleZoneName") and asks the screen for a new search.
//
// The two screens word a few entries their own way (the Style): the price range ("%ld,%ld" on
// the list, "%ld.00,%ld.00" on the map), the keys of the position a distance sort adds
// ("latitude"/"longitude" on the list, "hqc.latitude"/"hqc.longitude" on the map), and how long a
// sort title and a zone name may be before they are cut (the map: 6 and 9 characters, then
// "...").
//
// The picker's result: the price range (absent without a limit), the star codes ("" for none),
// and the distance: none ("-1") removes the position entries, sorts by recommendation and drops
// the distance sort; a distance with a search position adds the position, "hqc.radius" and
// "hqc.cs" "2", and the distance sort. Any result turns the default area (`noLimit`) off.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "hotel/HotelMainPriceOrStarView.h"
#include "platform/foundation/Value.h"

namespace pf {
class Button;
class Label;
class View;
}  // namespace pf
class HotelPriceStarSheet;
class HotelQueryModel;

class HotelFilterBarDelegate {
public:
    virtual ~HotelFilterBarDelegate() = default;
    // The filters changed: search again.
    virtual void filterBarChanged() = 0;
    // "筛选" was tapped: present the area filter.
    virtual void filterBarOpenArea() = 0;
};

class HotelFilterBar : public HotelMainPriceOrStarViewDelegate, public std::enable_shared_from_this<HotelFilterBar> {
public:
    static constexpr double kHeight = 60;
    static constexpr double kSortRowHeight = 60;
    static constexpr double kSheetSeconds = 0.5;
    static constexpr const char* kBarButtonId = "hotelBarButton";  // followed by 0, 1, 2
    static constexpr const char* kSortCheckId = "hotelSortCheck";
    static constexpr const char* kSortCoverId = "hotelSortCover";
    static constexpr const char* kAreaTitle = "筛选";
    static constexpr const char* kPriceTitle = "星级价格";
    static constexpr const char* kPriceDistanceTitle = "星级价格距离";
    static constexpr const char* kRecommended = "推荐排序";
    static constexpr const char* kByDistance = "距离从近到远";
    static constexpr const char* kSearchFields = "hotelName,address,nearby,chainName,starRatedName";
    static constexpr const char* kZoneNameKey = "seleZoneName";
    static constexpr const char* kPriceLabelKey = "selectPrice";
    static constexpr const char* kPriceEntriesKey = "selectPriceIndex";
    static constexpr const char* kSortTitleKey = "selectSortType";
    static constexpr const char* kSortCodeKey = "selectSortIndex";

    struct Style {
        const char* priceRangeFormat = "%ld,%ld";
        const char* sortLatitudeKey = "latitude";
        const char* sortLongitudeKey = "longitude";
        size_t sortTitleLimit = 0;  // 0: never cut
        size_t zoneNameLimit = 0;
    };

    HotelFilterBar(std::shared_ptr<HotelQueryModel> query, std::shared_ptr<pf::Value> diction,
                   std::shared_ptr<pf::Value> dictionary, Style style, std::weak_ptr<HotelFilterBarDelegate> delegate);
    ~HotelFilterBar() override;

    // The bar in `frame`, its labels from the user defaults.
    std::shared_ptr<pf::View> build(const pf::Rect& frame);
    const std::shared_ptr<pf::View>& view() const { return bar_; }
    // The labels again from the user defaults (and the marked sort row).
    void restoreLabels();
    // The default area around the search's position applies (until a picker result).
    bool noLimit() const { return noLimit_; }
    size_t sortRowCount() const { return sortRows_.size(); }

    void openSortMenu();
    void closeSortMenu();
    void sortChosen(long row);
    void openPicker();
    void closePicker();
    bool pickerOpen() const;
    void postValueWithDictionary(const pf::Value& result) override;
    // The area filter's record (a business area, a district or a metro station).
    void areaChosen(const std::shared_ptr<void>& record);

private:
    void buttonTapped(pf::Button& button);
    void setLabel(long index, const std::string& text);
    void storePriceLabel(const std::string& label);
    static std::string cut(const std::string& text, size_t limit);

    std::shared_ptr<HotelQueryModel> query_;
    std::shared_ptr<pf::Value> diction_;
    std::shared_ptr<pf::Value> dictionary_;
    Style style_;
    std::weak_ptr<HotelFilterBarDelegate> delegate_;
    std::vector<std::string> sortRows_;
    long sectionViewSelected_ = 0;
    bool noLimit_ = true;
    std::shared_ptr<pf::View> bar_;
    std::weak_ptr<pf::View> coverView_;
    std::weak_ptr<pf::View> sortView_;
    std::shared_ptr<HotelPriceStarSheet> priceSheet_;
};
