#pragma once
// AirportModel: a titled group of the city picker: "当前", "历史", "热门" or a capital letter,
// with its entries (airports, or carriers of hotel cities) in the order shown.
#include "core/ZqvBaseModel.h"
#include "flight/search/AirPortApbeanlistModel.h"

class AirportModel : public ZqvBaseModel {
    QV_FIELDS(AirportModel,
              (Text, titleString),
              (RecordList<AirPortApbeanlistModel>, flightsArray))
public:
    static std::shared_ptr<AirportModel> titled(const std::string& title,
                                                std::vector<std::shared_ptr<AirPortApbeanlistModel>> entries = {}) {
        auto group = std::make_shared<AirportModel>();
        group->titleString = title;
        group->flightsArray = std::move(entries);
        return group;
    }
};
