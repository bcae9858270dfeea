#include "community/trends/ZqvTrendModel.h"

#include <cfloat>

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextMetrics.h"

namespace {

constexpr double kUnbounded = FLT_MAX;

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

pf::Size trendMeasured(const std::string& text, double size, double maxWidth, double maxHeight, int fontStep) {
    if (text.empty()) return {};
    const pf::Font font = pf::Font::system(size + fontStep);
    pf::Size s = pf::TextMetrics::current().measure(text, font, maxWidth);
    if (s.height > maxHeight) s.height = maxHeight;
    return s;
}

}  // namespace

ZqvTrendModel::Metrics ZqvTrendModel::Metrics::ofScreen() {
    return {DisplayHelpers::screenWidth(), DisplayHelpers::fontStepForScreen()};
}

std::shared_ptr<ZqvTrendModel> ZqvTrendModel::make(const pf::Value& dictionary) {
    return make(dictionary, Metrics::ofScreen());
}

std::shared_ptr<ZqvTrendModel> ZqvTrendModel::make(const pf::Value& dictionary, const Metrics& metrics) {
    auto record = fromDictionary(dictionary);
    if (!record) return nullptr;
    record->createDate = DisplayHelpers::relativeTime(record->createDate);
    record->distance = returnDistance(dictionary["distance"]);
    record->pcList = returnPcList(record->pcList);
    record->dealMobile = record->mobile.empty() ? std::string() : DisplayHelpers::maskedMobile(record->mobile);
    record->emotion = returnEmotion(record->isSingle);
    record->refreshFrame(metrics);
    return record;
}

std::string ZqvTrendModel::returnDistance(const pf::Value& metres) {
    // The metres by their float value, a text as written and a number as its plain decimal
    // (" 1500" 1500, "1500米" 1500, "0x10" 0, "inf" 0); anything else 0.
    const double d = Amounts::realValue(Amounts::sentText(metres));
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
    return trendMeasured(text, size, maxWidth, maxHeight, DisplayHelpers::fontStepForScreen()).width;
}

double ZqvTrendModel::getHeightWithString(const std::string& text, double size, double maxWidth, double maxHeight) {
    return trendMeasured(text, size, maxWidth, maxHeight, DisplayHelpers::fontStepForScreen()).height;
}

void ZqvTrendModel::refreshFrame() { refreshFrame(Metrics::ofScreen()); }

void ZqvTrendModel::refreshFrame(const Metrics& metrics) {
    const double w = metrics.screenWidth;
    const int step = metrics.fontStep;
    auto width = [step](const std::string& text, double size) {
        return trendMeasured(text, size, kUnbounded, kUnbounded, step).width;
    };
    TrendFrames& f = trendFrames;
    f.iconWidth = w / 320 * 34;
    f.baseCellHeight = isShowPesonalMessage ? f.iconWidth + 50 : 50;
    // The name as the row shows it (the masked mobile for an empty name).
    f.nicknameWidth = width(shownName(), 14);
    f.ageWidth = 50;
    f.ageHeight = 20;
    f.emotionWidth = width(emotion, 13);
    if (!content.empty()) {
        const double limit = isLimitContent ? 5 * trendMeasured("测试", 15, kUnbounded, kUnbounded, step).height : kUnbounded;
        f.contentWidth = isShowPesonalMessage ? w - f.iconWidth - 30 : w - 20;
        f.contentHeight = trendMeasured(content, 15, f.contentWidth, limit, step).height;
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
    const pf::Size distanceSize = trendMeasured(distance, 13, kUnbounded, kUnbounded, step);
    f.distanceWidth = distanceSize.width;
    f.distanceHeight = distanceSize.height;
    f.timeWidth = width(createDate, 13);
    f.likeCountWidth = width(" " + likeCount, 13);
    f.commentCountWidth = width(" " + commentCount, 13);
    f.cellHeight = f.baseCellHeight + f.contentHeight + f.collectionViewHeight + f.distanceHeight;
}
