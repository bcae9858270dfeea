#pragma once
// The requests of the companion post composer (see core/PCMNWE.h).
#include <memory>
#include <string>
#include <vector>

#include "core/PCMNWE.h"

namespace pf {
class Image;
}

namespace PCMNWE {

// "snsindex/getCurTime", no fields: the service's present time, "yyyy-MM-dd HH:mm:ss" in `data`.
Request currentServiceTime(Handler handler);
// "tripmate/uploadPictures": the pictures as one multipart upload (parts "files", no fields);
// `data` is the list of their addresses, in order.
Request uploadMatePictures(const std::vector<std::shared_ptr<pf::Image>>& images, Handler handler);

// A new companion post as "tripmate/createMate" sends it.
struct NewMate {
    std::string memberId;
    std::string mateType;
    std::string meetAddress;  // also sent as `toCity`
    std::string fromCity;
    std::string startTime;  // "yyyy-MM-dd HH:mm"
    std::string feeExplain;
    std::string tripExplain;
    std::string mateConditions;  // the chosen conditions joined with ","
    long mateAmount = 0;
    std::vector<std::string> pictures;  // sent as an array field, possibly without elements
};
// "tripmate/createMate" {`memberId`, `mateType`, `meetAddress`, `toCity`, `fromCity`,
// `startTime`, `feeExplain`, `tripExplain`, `mateConditions`, `mateAmount`, `pictures`}.
Request createMate(const NewMate& mate, Handler handler);

}  // namespace PCMNWE
