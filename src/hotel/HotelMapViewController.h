#pragma once
// HotelMapViewController: the hotel map opened from the result list's map button. It is handed
// the list's search (the same record), a copy of its rows, the hotel count and the list's own two
// filter dictionaries (the same objects, so a filter chosen on the map holds on the list).
// The hotel detail opens it for its one hotel (setIsFromHotelDetailViewController: only that
// hotel's pin, and the way back returns to the detail).
// The map itself comes with the map screen's own work; this is what the list and the detail hand it.
#include <memory>
#include <vector>

#include "base/BaseViewController.h"
#include "platform/foundation/Value.h"

class HotelModel;
class HotelQueryModel;

class HotelMapViewController : public BaseViewController {
public:
    void setQueryModel(std::shared_ptr<HotelQueryModel> query) { queryModel_ = std::move(query); }
    void setHotelList(std::vector<std::shared_ptr<HotelModel>> hotels) { hotelList_ = std::move(hotels); }
    void setTotalCount(long count) { totalCount_ = count; }
    void setDiction(std::shared_ptr<pf::Value> diction) { diction_ = std::move(diction); }
    void setDictionary(std::shared_ptr<pf::Value> dictionary) { dictionary_ = std::move(dictionary); }
    // Opened from one hotel (the hotel order detail): only that hotel's pin.
    void setIsFromHotelDetailViewController(bool value) { isFromHotelDetailViewController_ = value; }
    bool isFromHotelDetailViewController() const { return isFromHotelDetailViewController_; }

    const std::shared_ptr<HotelQueryModel>& queryModel() const { return queryModel_; }
    const std::vector<std::shared_ptr<HotelModel>>& hotelList() const { return hotelList_; }
    long totalCount() const { return totalCount_; }
    const std::shared_ptr<pf::Value>& diction() const { return diction_; }
    const std::shared_ptr<pf::Value>& dictionary() const { return dictionary_; }

    std::string typeName() const override { return "HotelMapViewController"; }

private:
    std::shared_ptr<HotelQueryModel> queryModel_;
    std::vector<std::shared_ptr<HotelModel>> hotelList_;
    long totalCount_ = 0;
    std::shared_ptr<pf::Value> diction_;
    std::shared_ptr<pf::Value> dictionary_;
    bool isFromHotelDetailViewController_ = false;
};
