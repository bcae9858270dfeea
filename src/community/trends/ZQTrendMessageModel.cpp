#include "community/trends/ZQTrendMessageModel.h"

#include <algorithm>
#include <cfloat>

#include "core/DisplayHelpers.h"
#include "core/QRVEmotion.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextMetrics.h"

namespace {

pf::Font messageFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }

}  // namespace

std::shared_ptr<ZQTrendMessageModel> ZQTrendMessageModel::make(const pf::Value& dictionary) {
    auto record = fromDictionary(dictionary);
    if (!record) return nullptr;
    const double w = DisplayHelpers::screenWidth();
    const double icon = w / 320 * 34;
    record->attrFrontContent = QRVEmotion::qrvEmotionString(record->frontContent);
    record->contentHeight =
        pf::TextMetrics::current().measure(record->attrFrontContent, messageFont(15), float(w - 40 - icon - 60)).height;
    record->createDate = DisplayHelpers::relativeTime(record->createDate);
    return record;
}

std::string ZQTrendMessageModel::shownName() const {
    if (!userName.empty()) return userName;
    if (pf::utf16Length(content) >= 12) return pf::substringTo(content, 11);
    return userName;
}

std::string ZQTrendMessageModel::pictureAddress() const {
    if (!pcList.isArray() || pcList.arr().empty()) return {};
    const pf::Value& address = pcList[0]["bigpicPath"];
    return address.isString() ? address.asString() : std::string();
}

double ZQTrendMessageModel::returnCellHeight() const {
    const double w = DisplayHelpers::screenWidth();
    const double icon = w / 320 * 34;
    const double minimum = std::max(80.0, icon + 20);
    const auto& metrics = pf::TextMetrics::current();
    const double text = metrics.measure(attrFrontContent, messageFont(15), w - icon - 100).height;
    const double date = metrics.lineHeight(messageFont(13));
    return std::max(minimum, text + date + icon + 25);
}
