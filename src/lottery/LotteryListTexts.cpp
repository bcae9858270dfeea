#include "lottery/LotteryListTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "lottery/LotteryCountdown.h"
#include "lottery/LotteryDetailTexts.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Color.h"
#include "platform/ui/TextMetrics.h"

namespace LotteryListTexts {

namespace {

constexpr const char* kDetailSample = "sdgdfgdfhgdfh";
constexpr const char* kHappySample = "【1积分】快来抽取大奖，抽中送一万积分【第二期】";

pf::Color valueColour(long code) {
    switch (code) {
    case 0: return pf::Color::rgb255(66, 193, 234);
    case 1: return pf::Color::rgb255(77, 77, 77);
    case 2: return pf::Color::rgb255(253, 55, 96);
    case 3: return pf::Color::rgb255(127, 240, 255);
    default: return unitGrey();
    }
}

// Whether [location, location + length) lies within a text of `total` units.
bool fits(long location, long length, size_t total) {
    return location >= 0 && length >= 0 && size_t(location + length) <= total;
}

pf::AttributedString captioned(const std::string& text, const std::string& value, long colour, long begin,
                               long boldLength) {
    pf::AttributedString styled(text);
    const size_t total = styled.length();
    const long valueLength = long(pf::utf16Length(value));
    if (boldLength > 0 && fits(0, boldLength, total)) styled.addFont(LotteryDetailTexts::boldFont(12), {0, size_t(boldLength)});
    if (!fits(begin, valueLength, total)) return styled;
    if (colour == 1000) {
        styled.addForegroundColor(unitGrey(), {size_t(begin), size_t(valueLength)});
        return styled;
    }
    styled.addForegroundColor(valueColour(colour), {size_t(begin), size_t(valueLength)});
    const size_t rest = size_t(begin + valueLength);
    styled.addForegroundColor(unitGrey(), {rest, total - rest});
    return styled;
}

// The height of `text` within `width`, as many whole lines as `limit` points hold at most.
double linesHeight(const std::string& text, const pf::Font& font, double width, double limit) {
    const auto& metrics = pf::TextMetrics::current();
    const double line = metrics.measure("A", font).height;
    const double measured = metrics.measure(text, font, width).height;
    if (line <= 0) return 0;
    const double fitting = std::floor(limit / line) * line;
    return std::min(measured, fitting);
}

std::optional<double> dateOf(const std::string& text) {
    return pf::DateFormatter::parse(text, LotteryCountdown::kDatePattern);
}

std::string part(int64_t value) {
    if (value < 0) return "00";
    return value > 9 ? std::to_string(value) : "0" + std::to_string(value);
}

}  // namespace

pf::Color unitGrey() { return pf::Color::rgb255(163, 163, 163); }

pf::AttributedString setStringColor(const std::string& text, long index) {
    pf::AttributedString styled(text);
    const size_t total = styled.length();
    styled.addFont(LotteryDetailTexts::font(12), {0, total});
    if (total < 4) return styled;
    styled.addForegroundColor(index == 1 ? pf::Color::rgb255(253, 55, 96) : pf::Color::rgb255(66, 193, 234),
                              {1, total - 3});
    return styled;
}

pf::AttributedString setStringColor(const std::string& text, const std::string& value, long colour, long begin) {
    return captioned(text, value, colour, begin, begin - 1);
}

pf::AttributedString setStringColor2(const std::string& text, const std::string& value, long colour, long begin) {
    return captioned(text, value, colour, begin, begin);
}

pf::AttributedString participations(const std::string& text, long caption, const std::string& value) {
    pf::AttributedString styled(text);
    const size_t total = styled.length();
    const long valueLength = long(pf::utf16Length(value));
    if (fits(0, caption, total)) styled.addFont(LotteryDetailTexts::boldFont(11), {0, size_t(caption)});
    if (!fits(caption + 1, valueLength, total)) return styled;
    styled.addForegroundColor(pf::Color::rgb255(253, 55, 96), {size_t(caption + 1), size_t(valueLength)});
    const size_t rest = size_t(caption + 1 + valueLength);
    styled.addForegroundColor(unitGrey(), {rest, total - rest});
    return styled;
}

pf::AttributedString percentText(long percent) {
    pf::AttributedString styled(std::to_string(percent) + "%");
    styled.addForegroundColor(pf::Color::rgb255(66, 193, 234), {0, styled.length()});
    return styled;
}

pf::AttributedString returnTitleWithString(const std::string& title) { return LotteryDetailTexts::taggedTitle(title); }

std::string count(const std::string& value) {
    if (value.empty()) return "0";
    return pf::replaceAll(value, "(null)", "0");
}

double startDate(double a, double b) { return b - a; }

Countdown countdown(const std::string& endDate, const std::string& serverTime, long elapsed) {
    const auto server = dateOf(serverTime);
    if (!server) return {"00", "00", "00"};
    const double end = std::trunc(dateOf(endDate).value_or(0));
    const double remaining = (end + 1) - (std::trunc(*server) + 1 + double(elapsed));
    const auto hours = int64_t(std::trunc(remaining / 3600));
    const double rest = remaining - double(hours) * 3600;
    const auto minutes = int64_t(std::trunc(rest / 60));
    const int64_t seconds = int64_t(rest) % 60;
    return {part(hours), part(minutes), part(seconds)};
}

double countProgress(const std::string& gatherIntegral, const std::string& integral) {
    return LotteryDetailTexts::pointsProgress(gatherIntegral, integral);
}

double timeProgress(const std::string& beginDate, const std::string& serverTime, const std::string& endDate) {
    const double begin = dateOf(beginDate).value_or(0);
    const double end = dateOf(endDate).value_or(0);
    const double now = dateOf(serverTime).value_or(0);
    return LotteryDetailTexts::progress(startDate(begin, now), startDate(begin, end));
}

long happyPercent(const std::string& gatherIntegral, const std::string& integral) {
    const auto fraction = float(countProgress(gatherIntegral, integral));
    auto percent = long(std::nearbyint(double(fraction * 100)));  // to the nearest, halves to even
    if (percent == 0 && Amounts::requiredValue(gatherIntegral) != 0) percent = 1;
    return percent;
}

std::string winnerName(const std::string& name, const std::string& mobile) {
    if (!name.empty()) {
        const std::string shown = pf::replaceAll(name, "(null)", "");
        if (pf::utf16Length(shown) >= 13) return pf::substringTo(shown, 11) + "...";
        return shown;
    }
    if (!mobile.empty()) return DisplayHelpers::maskedMobile(mobile);
    return "";
}

RowMetrics RowMetrics::ofScreen() { return {DisplayHelpers::screenWidth(), DisplayHelpers::fontStepForScreen()}; }

namespace {

pf::Font plainFont(double size, const RowMetrics& metrics) { return pf::Font::system(size + metrics.fontStep); }
pf::Font boldFont(double size, const RowMetrics& metrics) { return pf::Font::boldSystem(size + metrics.fontStep); }

}  // namespace

double returnCellHeightWithModel(const std::string& name, const RowMetrics& metrics) {
    const double W = metrics.screenWidth;
    const double h1 = linesHeight(name, plainFont(14, metrics), W - 115, 45);
    const double h2 = linesHeight(kDetailSample, boldFont(12, metrics), W - 115, 40);
    return double(float(double(float(h1 + 45)) + 3 * h2));
}

double returnShiShileCellHeight(const RowMetrics& metrics) {
    const double W = metrics.screenWidth;
    const double h = linesHeight(kHappySample, plainFont(12, metrics), W - 130, 100);
    return double(float(double(float(h + 80)) + 45));
}

double hallTimeAndCountCellHeight(const std::string& name, const RowMetrics& metrics) {
    const double W = metrics.screenWidth;
    const pf::Font font = plainFont(14, metrics);
    const double twoLines = 2 * pf::TextMetrics::current().measure("A", font).height;
    const double h = linesHeight(name, font, W - 115, std::min(100.0, twoLines));
    return double(float(h + 136));
}

double recordTimeAndCountCellHeight(const std::string& name, const RowMetrics& metrics) {
    return linesHeight(name, plainFont(14, metrics), metrics.screenWidth - 115, 500) + 120;
}

double returnCell1HeightWithModel(const std::string& name, double titleHeight, const RowMetrics& metrics) {
    const double W = metrics.screenWidth;
    const double h1 = linesHeight(name, plainFont(15, metrics), W - 110, titleHeight);
    const double h2 = linesHeight(kDetailSample, boldFont(13, metrics), W - 110, 40);
    return h1 + 75 + 7 * h2;
}

double returnCell2HeightWithModel(const std::string& name, double titleHeight, const RowMetrics& metrics) {
    const double W = metrics.screenWidth;
    const double h1 = linesHeight(name, plainFont(15, metrics), W - 110, titleHeight);
    const double h2 = linesHeight(kDetailSample, boldFont(13, metrics), W - 110, 40);
    return h1 + 70 + 6 * h2;
}

}  // namespace LotteryListTexts
