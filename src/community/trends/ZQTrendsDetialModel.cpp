#include "community/trends/ZQTrendsDetialModel.h"

#include <cfloat>

#include "core/DisplayHelpers.h"
#include "core/QRVEmotion.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextMetrics.h"

std::shared_ptr<ZQTrendsDetialModel> ZQTrendsDetialModel::make(const pf::Value& dictionary) {
    auto record = fromDictionary(dictionary);
    if (!record) return nullptr;
    const double w = DisplayHelpers::screenWidth();
    const int step = DisplayHelpers::fontStepForScreen();
    record->createDate = DisplayHelpers::relativeTime(record->createDate);
    record->dealMobile = record->mobile.empty() ? std::string() : DisplayHelpers::maskedMobile(record->mobile);
    record->attrCommentContent = QRVEmotion::qrvEmotionString(record->commentContent);
    const auto& metrics = pf::TextMetrics::current();
    record->contentHeight =
        float(metrics.measure(record->attrCommentContent, pf::Font::system(14 + step), w - 30 - w / 320 * 34).height);
    record->time_labelWidth = record->createDate.empty() ? 0 : metrics.widthOf(record->createDate, pf::Font::system(12 + step));
    return record;
}

double ZQTrendsDetialModel::rowHeight() const {
    // Measured like the record, without a height bound, so a long comment fits its row.
    return DisplayHelpers::screenWidth() / 320 * 34 + 10 + 6 + 12 + contentHeight;
}
