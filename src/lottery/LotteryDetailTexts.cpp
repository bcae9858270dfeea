#include "lottery/LotteryDetailTexts.h"

#include <algorithm>

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/IntegerTexts.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Color.h"
#include "platform/ui/TextMetrics.h"

namespace LotteryDetailTexts {

pf::Font font(double size) { return pf::Font::system(size + DisplayHelpers::fontStepForScreen()); }

pf::Font boldFont(double size) { return pf::Font::boldSystem(size + DisplayHelpers::fontStepForScreen()); }

int64_t quotient(int64_t a, int64_t b) { return b == 0 ? 0 : a / b; }

int64_t pointsOfOne(const std::string& onceIntegral) { return Amounts::requiredValue(onceIntegral); }

int64_t joinCost(int64_t count, int64_t once) {
    constexpr int64_t kPast = Amounts::kPastCeiling;
    const int64_t one = std::clamp<int64_t>(once, 0, kPast);
    return std::clamp<int64_t>(std::clamp<int64_t>(count, -kPast, kPast) * one, -kPast, kPast);
}

std::string decimal(int64_t value) { return std::to_string(value); }

bool holdsNumbers(const pf::Value& lotteryNo) { return lotteryNo.isArray() && lotteryNo.size() > 0; }

std::string numbersSummary(const pf::Value& lotteryNo) {
    if (!holdsNumbers(lotteryNo)) return "";
    const std::string first = lotteryNo[size_t(0)].toString();
    if (lotteryNo.size() == 1) return first;
    const std::string second = first + " " + lotteryNo[size_t(1)].toString();
    if (lotteryNo.size() == 2) return second;
    return second + " " + " 查看更多";
}

double progress(double gathered, double total) {
    if (!(total != 0)) return 0;
    const double fraction = gathered / total;
    if (!(fraction > 0)) return 0;  // below 0, and not a number
    return std::min(fraction, 1.0);
}

int64_t openByPoints(const std::string& integral, const std::string& gatherIntegral, int64_t once) {
    const int64_t total = Amounts::requiredValue(integral), gathered = Amounts::requiredValue(gatherIntegral);
    if (total == Amounts::kPastCeiling || gathered == Amounts::kPastCeiling) return 0;
    return quotient(total - gathered, once);
}

double pointsProgress(const std::string& gatherIntegral, const std::string& integral) {
    return progress(double(Amounts::requiredValue(gatherIntegral)), double(Amounts::integerValue(integral)));
}

std::string pointsStillToGather(const std::string& integral, const std::string& gatherIntegral) {
    if (integral.empty()) return "0";
    if (gatherIntegral.empty()) return integral;
    return IntegerTexts::difference(Amounts::shownIntegerValue(integral), Amounts::shownIntegerValue(gatherIntegral));
}

std::string winnerLine(const std::string& name, const std::string& mobile) {
    if (!name.empty()) return "获奖用户:" + name;
    return "获奖用户:" + (mobile.empty() ? std::string(" ") : DisplayHelpers::maskedMobile(mobile));
}

std::string rulesText(const std::string& endDate, const std::string& count) {
    std::string drawTime;
    const auto pieces = pf::components(endDate, " ");
    if (pieces.size() > 1 && pieces[1].size() >= 3) drawTime = pieces[1].substr(0, pieces[1].size() - 3);
    return "活动说明：1、所有商品抽奖活动与苹果公司(Apple Inc)无关;2、活动每天" + drawTime +
           "分，无论投注多少，定时开奖;3、每款活动最多投注数为" + count + "注，投注数达到，无论时间，立即开奖。";
}

pf::AttributedString taggedTitle(const std::string& name) {
    pf::AttributedString title(name);
    const pf::Range tag = pf::rangeOf(name, kDailyDrawTag);
    if (tag.found()) title.addForegroundColor(pf::Color::rgb255(253, 55, 96), tag);
    return title;
}

pf::AttributedString smallFrom(const std::string& text, size_t from) {
    pf::AttributedString styled(text);
    const size_t length = styled.length();
    if (from < length) styled.addFont(font(12), {from, length - from});
    return styled;
}

pf::AttributedString coloured(const std::string& text, const std::string& part, int colour, size_t begin) {
    pf::AttributedString styled(text);
    const size_t length = styled.length();
    if (begin >= 2) styled.addFont(font(13), {0, begin - 2});
    pf::Color c = pf::Color::rgb255(163, 163, 163);
    switch (colour) {
    case 0: c = pf::Color::rgb255(76, 133, 148); break;
    case 1: c = pf::Color::rgb255(77, 77, 77); break;
    case 2: c = pf::Color::rgb255(253, 55, 96); break;
    case 3: c = pf::Color::rgb255(127, 240, 255); break;
    default: break;
    }
    if (begin < length) styled.addForegroundColor(c, {begin, std::min(pf::utf16Length(part), length - begin)});
    return styled;
}

double textHeight(const std::string& text, const pf::Font& font, pf::Size size) {
    const pf::Size measured = pf::TextMetrics::current().measure(text, font, size.width);
    return std::min(measured.height, size.height);
}

std::string joinConfirmation(const std::string& points) { return "此次将消耗您 " + points + " 积分\n您确定参与吗?"; }

}  // namespace LotteryDetailTexts
