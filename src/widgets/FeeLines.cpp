#include "widgets/FeeLines.h"

#include <algorithm>
#include <optional>

#include "core/Amounts.h"
#include "platform/foundation/Strings.h"

namespace {

constexpr const char* kStaffCutTitle = "员工特权";

// The amount a line's text shows (FeeLines.h), in millionths of a yuan (Amounts::kSentUnit a
// yuan); nothing for a text that cannot be read.
std::optional<long> shownUnits(const std::string& content) {
    static const std::string kYuan = "￥", kParts = "，";
    long sum = 0;
    size_t at = 0;
    while (true) {
        const size_t end = std::min(content.find(kParts, at), content.size());
        std::string part = content.substr(at, end - at);
        if (const size_t bracket = part.find('('); bracket != std::string::npos && pf::hasSuffix(part, ")")) {
            part.resize(bracket);
        }
        const bool deduction = pf::hasPrefix(part, "-");
        if (deduction) part.erase(0, 1);
        if (!pf::hasPrefix(part, kYuan)) return std::nullopt;
        part.erase(0, kYuan.size());
        long count = 1;
        for (const std::string times : {" * ", "*"}) {
            const size_t found = part.find(times);
            if (found == std::string::npos) continue;
            const auto counted = Amounts::whole(part.substr(found + times.size()));
            if (!counted) return std::nullopt;
            count = *counted;
            part.resize(found);
            break;
        }
        const auto units = part.empty() ? std::optional<long>(0) : Amounts::read(part, Amounts::kSentDecimals);
        if (!units) return std::nullopt;
        long line = 0;
        if (__builtin_mul_overflow(*units, count, &line) || __builtin_add_overflow(sum, deduction ? -line : line, &sum)) {
            return std::nullopt;
        }
        if (end == content.size()) return sum;
        at = end + kParts.size();
    }
}

// Yuan of an amount in millionths, at or above 0: "1889", with its fen in two digits "2129.05",
// "2129.50", and decimals past the fen as they are, "0.495".
std::string yuanOf(long units) {
    std::string text = std::to_string(units / Amounts::kSentUnit);
    if (const long rest = units % Amounts::kSentUnit; rest != 0) {
        std::string decimals = pf::format("%06ld", rest);
        while (decimals.size() > 2 && decimals.back() == '0') decimals.pop_back();
        text += "." + decimals;
    }
    return text;
}

}  // namespace

void FeeLines::add(const std::string& title, const std::string& content) {
    titles.push_back(title);
    contents.push_back(content);
}

FeeLines heldToWhatIsPaid(FeeLines lines, const WhatIsPaid& what) {
    if (!Amounts::payable(what.paid)) return lines;  // nothing is paid: nothing to hold them to
    const long paid = what.paid * Amounts::kSentUnit;
    std::optional<long> charges = 0;
    long deductions = 0;
    bool staffShown = false;
    FeeLines kept;
    for (size_t i = 0; i < lines.titles.size() && i < lines.contents.size(); ++i) {
        const auto units = shownUnits(lines.contents[i]);
        long next = 0;
        if (!pf::hasPrefix(lines.contents[i], "-")) {
            const bool adds = charges && units && !__builtin_add_overflow(*charges, *units, &next);
            charges = adds ? std::optional<long>(next) : std::nullopt;
            continue;
        }
        if (units && !__builtin_sub_overflow(deductions, *units, &next)) deductions = next;
        staffShown = staffShown || lines.titles[i] == kStaffCutTitle;
        kept.add(lines.titles[i], lines.contents[i]);
    }
    long shownPaid = 0;
    if (charges && !__builtin_sub_overflow(*charges, deductions, &shownPaid) && shownPaid == paid) return lines;
    long charged = 0;
    if (what.chargesStay) {
        if (!charges) return lines;  // what the lines hold cannot be told
        charged = *charges;
    } else if (const auto total = Amounts::read(what.orderTotal, Amounts::kSentDecimals)) {
        charged = *total;
    } else if (charges) {
        charged = *charges;
    } else if (__builtin_add_overflow(paid, deductions, &charged)) {
        return lines;
    }
    long leftOut = 0;
    if (charged < 0 || __builtin_sub_overflow(charged - paid, deductions, &leftOut)) return lines;
    FeeLines held = lines;
    if (charges != charged) {
        held = kept;
        held.titles.insert(held.titles.begin(), "票价总额");
        held.contents.insert(held.contents.begin(), "共￥ " + yuanOf(charged));
    }
    const long staffCut = what.staffCut;
    if (!staffShown && staffCut > 0 && Amounts::payable(staffCut) && leftOut >= staffCut * Amounts::kSentUnit) {
        held.add(kStaffCutTitle, pf::format("-￥%ld", staffCut));
        leftOut -= staffCut * Amounts::kSentUnit;
    }
    const long yuan = leftOut / Amounts::kSentUnit, rest = leftOut % Amounts::kSentUnit;
    if (yuan > 0) held.add("其他优惠", pf::format("-￥%ld", yuan));
    if (yuan < 0) held.add("其他费用", pf::format("￥%ld", -yuan));
    if (rest != 0) held.add("零头", (rest > 0 ? "-￥" : "￥") + yuanOf(rest > 0 ? rest : -rest));
    return held;
}
