#pragma once
// FlightRecommendModel: the `data` of "recommend/recommendList" for the flight channel (fortype
// "1"): `ticket`.`tickets`, a list whose elements name a picture address in `pic`.
#include <string>
#include <vector>

#include "core/ZqvBaseModel.h"

class FlightRecommendModel : public ZqvBaseModel {
    QV_FIELDS(FlightRecommendModel,
              (Raw, ticket))
public:
    // The `pic` of every ticket, in order; tickets without a picture address are left out.
    std::vector<std::string> pictures() const {
        std::vector<std::string> out;
        for (const auto& element : ticket["tickets"].arr()) {
            const std::string pic = element["pic"].toString();
            if (!pic.empty()) out.push_back(pic);
        }
        return out;
    }
};
