#include "community/trends/ZqvTrendModel.h"

#include <cfloat>
#include <cstdlib>

#include "core/DisplayHelpers.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextMetrics.h"

namespace {

constexpr double kUnbounded = FLT_MAX;

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

pf::Size trendMeasured(const std::string& text, double size, double maxWidth, double maxHeight) {
    if (text.empty()) return {};
    const pf::Font font = pf::Font::system(size + DisplayHelpers::fontStepForScreen());
    pf::Size s = pf::TextMetrics::current().measure(text, font, maxWidth);
    if (s.height > maxHeight) s.height = maxHeight;
    return s;
}

}  // namespace

std::shared_ptr<ZqvTrendModel> ZqvTrendModel::make(const pf::Value& dictionary) {
    auto record = fromDictionary(dictionary);
    if (!record) return nullptr;
    record->createDate = DisplayHelpers::relativeTime(record->createDate);
    record->distance = returnDistance(dictionary["distance"]);
    record->pcList = returnPcList(record->pcList);
    record->dealMobile = record->mobile.empty() ? std::string() : DisplayHelpers::maskedMobile(record->mobile);
    record->emotion = returnEmotion(record->isSingle);
    record->refreshFrame();
    return record;
}

std::string ZqvTrendModel::returnDistance(const pf::Value& metres) {
    double d = 0;
    if (metres.isNumber()) {
        d = metres.toDouble();
    } else if (metres.isString()) {
        d = std::strtod(metres.asString().c_str(), nullptr);
    }
    if (d < 1000) return "<1km";
    if (d <= 1000000) return pf::format("%.0fkm", d / 1000);
    return ">1000km";
}

pf::Value ZqvTrendModel::returnPcList(const pf::Value& pictures) {
    pf::Value out = pf::Value::makeArray();
    for (const auto& picture : pictures.arr()) {
        pf::Value copy = picture;
        const std::string address = picture["bigpicPath"].toString();
        bool kept = false;
        for (const char* ext : {".png", ".jpg", ".JPG"}) {
            if (endsWith(address, ext)) {
                copy.set("bigpicPath", pf::replaceAll(address, ext, std::string("_small") + ext));
                kept = true;
                break;
            }
        }
        if (!kept) copy.remove("bigpicPath");
        out.push(std::move(copy));
    }
    return out;
}

std::string ZqvTrendModel::returnEmotion(int64_t isSingle) {
    switch (isSingle) {
        case 1: return "单身";
        case 2: return "找基友";
        case 3: return "恋爱中";
        case 4: return "已婚";
        case 5: return "独身主义";
        default: return "保密";
    }
}

double ZqvTrendModel::getWidthWithString(const std::string& text, double size, double maxWidth, double maxHeight) {
    return trendMeasured(text, size, maxWidth, maxHeight).width;
}

double ZqvTrendModel::getHeightWithString(const std::string& text, double size, double maxWidth, double maxHeight) {
    return trendMeasured(text, size, maxWidth, maxHeight).height;
}

void ZqvTrendModel::refreshFrame() {
    const double w = DisplayHelpers::screenWidth();
    TrendFrames& f = trendFrames;
    f.iconWidth = w / 320 * 34;
    f.baseCellHeight = isShowPesonalMessage ? f.iconWidth + 50 : 50;
    // The name as the row shows it (the masked mobile for an empty name).
    f.nicknameWidth = getWidthWithString(shownName(), 14, kUnbounded, kUnbounded);
    f.ageWidth = 50;
    f.ageHeight = 20;
    f.emotionWidth = getWidthWithString(emotion, 13, kUnbounded, kUnbounded);
    if (!content.empty()) {
        const double limit = isLimitContent ? 5 * getHeightWithString("测试", 15, kUnbounded, kUnbounded) : kUnbounded;
        f.contentWidth = isShowPesonalMessage ? w - f.iconWidth - 30 : w - 20;
        f.contentHeight = getHeightWithString(content, 15, f.contentWidth, limit);
    } else {
        f.contentWidth = 0;
        f.contentHeight = 0;
    }
    const size_t n = pcList.size();
    if (n > 0) {
        const float side = float((w - 50) * 0.25);
        const int columns = n > 2 ? 3 : int(n);
        const int rows = int((n - 1) / 3 + 1);
        f.collectionViewWidth = float(side * columns + (10 * columns - 10));
        f.collectionViewHeight = float((side + 10) * rows - 10);
    } else {
        f.collectionViewWidth = 0;
        f.collectionViewHeight = 0;
        f.baseCellHeight -= 10;
    }
    const pf::Size distanceSize = trendMeasured(distance, 13, kUnbounded, kUnbounded);
    f.distanceWidth = distanceSize.width;
    f.distanceHeight = distanceSize.height;
    f.timeWidth = getWidthWithString(createDate, 13, kUnbounded, kUnbounded);
    f.likeCountWidth = getWidthWithString(" " + likeCount, 13, kUnbounded, kUnbounded);
    f.commentCountWidth = getWidthWithString(" " + commentCount, 13, kUnbounded, kUnbounded);
    f.cellHeight = f.baseCellHeight + f.contentHeight + f.collectionViewHeight + f.distanceHeight;
}
