#pragma once
// The lines of a price breakdown on screen, as a person reads them: each row's title and amount,
// top to bottom, from the list that holds the text `heading` (the fee detail captioned "费用明细" of
// the flight payment page and of the order form's points sheet); what they add up to, as a person
// adds them; and a table of generated flight orders to hold every breakdown to what is paid over
// many fares and offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/automation/ScreenDriver.h"
#include "platform/foundation/Value.h"
#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Label.h"

namespace harness {

using PriceLines = std::vector<std::pair<std::string, std::string>>;

// Every row of the list holding `heading` (each scrolled into view in turn): its two columns, left
// to right, the row's own caption aside (its text label, or a label of its own at the row's left
// edge, as the points sheet has it). A row of any other shape fails the test; no such list fails
// it too.
inline PriceLines priceLinesUnder(const pf::ScreenDriver& d, const std::string& heading) {
    PriceLines out;
    std::shared_ptr<pf::TableView> table;
    for (auto v = d.find(heading); v && !table; v = v->superview()) table = std::dynamic_pointer_cast<pf::TableView>(v);
    if (!table) {
        ADD_FAILURE() << "no list under " << heading << "\n" << d.describe();
        return out;
    }
    for (long row = 0; row < table->numberOfRowsInSection(0); ++row) {
        table->scrollToRowAtIndexPath(pf::IndexPath::forRow(row, 0), pf::TableViewScrollPosition::Top, false);
        table->layoutIfNeeded();
        auto cell = table->cellForRowAtIndexPath(pf::IndexPath::forRow(row, 0));
        std::vector<std::shared_ptr<pf::Label>> columns;
        for (const auto& v : cell ? cell->contentView()->subviews() : std::vector<std::shared_ptr<pf::View>>{}) {
            auto label = std::dynamic_pointer_cast<pf::Label>(v);
            if (label && label != cell->textLabel() && label->frame().x() > 0) columns.push_back(label);
        }
        std::sort(columns.begin(), columns.end(), [](const auto& a, const auto& b) { return a->frame().x() < b->frame().x(); });
        if (columns.size() != 2) {
            ADD_FAILURE() << "row " << row << " under " << heading << " shows " << columns.size() << " columns";
            continue;
        }
        out.push_back({columns[0]->text(), columns[1]->text()});
    }
    return out;
}

// Every row of a plain list of lines (a price breakdown that rises over a screen): each row's
// title and the amount beside it.
inline PriceLines rowLines(const std::shared_ptr<pf::TableView>& table) {
    PriceLines out;
    for (long row = 0; table && row < table->numberOfRowsInSection(0); ++row) {
        auto cell = table->cellForRowAtIndexPath(pf::IndexPath::forRow(row, 0));
        if (cell) out.push_back({cell->textLabel()->text(), cell->detailTextLabel()->text()});
    }
    return out;
}

// What the lines add up to as a person reads them, in fen: each amount "￥<yuan>" (yuan with at most
// two decimals; "共￥ <yuan>" too), times the count after " * " or "*", a word in brackets after it
// ("(成人)") aside, parts joined by "，" added, and taken off with a "-" before it. A line that
// reads otherwise fails the test, naming it, and gives nothing.
inline std::optional<long> fenOfLines(const PriceLines& lines) {
    static const std::string kYuan = "￥", kParts = "，", kTotal = "共";
    auto digits = [](const std::string& text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    long sum = 0;
    for (const auto& [title, amount] : lines) {
        size_t at = 0;
        while (true) {
            const size_t end = std::min(amount.find(kParts, at), amount.size());
            std::string part = amount.substr(at, end - at);
            if (const size_t bracket = part.find('('); bracket != std::string::npos && part.back() == ')') part.resize(bracket);
            const bool minus = part.rfind("-", 0) == 0;
            if (minus) part.erase(0, 1);
            if (part.rfind(kTotal, 0) == 0) part.erase(0, kTotal.size());
            if (part.rfind(kYuan, 0) != 0) {
                ADD_FAILURE() << "no amount in " << title << " " << amount;
                return std::nullopt;
            }
            part.erase(0, kYuan.size());
            long count = 1;
            if (const size_t star = part.find('*'); star != std::string::npos) {
                std::string times = part.substr(star + 1);
                part.resize(star);
                while (!times.empty() && times.front() == ' ') times.erase(0, 1);
                while (!part.empty() && part.back() == ' ') part.pop_back();
                if (!digits(times)) {
                    ADD_FAILURE() << "no count in " << title << " " << amount;
                    return std::nullopt;
                }
                count = std::stol(times);
            }
            while (!part.empty() && part.front() == ' ') part.erase(0, 1);
            const size_t point = part.find('.');
            const std::string whole = part.substr(0, point);
            std::string fen = point == std::string::npos ? "00" : part.substr(point + 1);
            if (fen.size() == 1) fen += "0";
            if (!digits(whole) || !digits(fen) || fen.size() != 2) {
                ADD_FAILURE() << "no yuan and fen in " << title << " " << amount;
                return std::nullopt;
            }
            const long value = (std::stol(whole) * 100 + std::stol(fen)) * count;
            sum += minus ? -value : value;
            if (end == amount.size()) break;
            at = end + kParts.size();
        }
    }
    return sum;
}

// The lines one a line, for a failure's message.
inline std::string linesText(const PriceLines& lines) {
    std::string text;
    for (const auto& [title, amount] : lines) text += "\n  " + title + " " + amount;
    return text;
}

// One flight order of a generated table: one way, an adult (and a child), its fare and taxes as
// the service writes them, with one or two decimals ("680.3", "49.75"), and the offers taken. The
// amounts of the offers are whole yuan; the points are 500 to a yuan.
struct GeneratedOrder {
    std::string name;
    std::string fare, childFare, fuelTax, airportTax;
    bool child = false, insured = false;
    long coupon = 0, staffCut = 0, points = 0;  // 0: none
    // The fares and taxes of the order in fen, as they are written: the adult's fare and both
    // taxes, and the child's fare.
    long fen() const;
    // What the order leaves to pay, in fen: its fares and taxes and the insurance (30 yuan a
    // passenger), less the voucher, the staff cut and the points.
    long dueFen() const;
};

// Fen of a decimal with at most two decimals ("680.3" 68030).
inline long fenOf(const std::string& yuan) {
    const size_t point = yuan.find('.');
    std::string fen = point == std::string::npos ? "00" : yuan.substr(point + 1);
    if (fen.size() == 1) fen += "0";
    return std::stol(yuan.substr(0, point)) * 100 + std::stol(fen);
}

inline long GeneratedOrder::fen() const {
    return fenOf(fare) + fenOf(fuelTax) + fenOf(airportTax) + (child ? fenOf(childFare) : 0);
}

inline long GeneratedOrder::dueFen() const {
    const long passengers = child ? 2 : 1;
    return fen() + (insured ? 3000 * passengers : 0) - 100 * (coupon + staffCut + points / 500);
}

// The order's own figures as the service writes them on a flight order: what is left to pay and its
// total (yuan and fen), the passengers counted, the voucher, the points and their deduction.
inline void setFigures(pf::Value& order, const GeneratedOrder& o) {
    const auto yuan = [](long fen) { return std::to_string(fen / 100) + "." + (fen % 100 < 10 ? "0" : "") + std::to_string(fen % 100); };
    order.set("waitPayAmount", yuan(o.dueFen()));
    order.set("totalAmount", yuan(o.fen()));
    order.set("adultNum", "1");
    order.set("childrenNum", o.child ? "1" : "0");
    order.set("totalPerson", o.child ? "2" : "1");
    order.set("couponAmount", std::to_string(o.coupon));
    order.set("points", std::to_string(o.points));
    order.set("pointsDeduction", std::to_string(o.points / 500));
}

// The texts of the views that share the superview of the one showing `heading`, in their order
// (the heading's own among them); none when nothing shows it.
inline std::vector<std::string> textsBeside(const pf::ScreenDriver& d, const std::string& heading) {
    std::vector<std::string> texts;
    const auto shown = d.find(heading);
    if (!shown || !shown->superview()) return texts;
    for (const auto& view : shown->superview()->subviews()) {
        if (!view->displayText().empty()) texts.push_back(view->displayText());
    }
    return texts;
}

// First an order whose fare and tax add up to whole yuan while the lines show the fare rounded
// down and the tax truncated, a yuan short of what it pays (680.3 and 49.7, 730: ￥680 and ￥49;
// insured, a coupon of 19 and a staff cut of 20), then `count` orders drawn from a fixed seed:
// fares of 200 to 2199 yuan and taxes below 100, each with one or two decimals (the last one never
// 0), a fuel tax of 0 on every third, and each offer taken or not.
inline std::vector<GeneratedOrder> generatedOrders(size_t count) {
    std::vector<GeneratedOrder> orders;
    orders.push_back({"680.3 + 49.7, insured, coupon 19, staff 20", "680.3", "340.1", "0", "49.7", false, true, 19, 20, 0});
    uint32_t state = 20260115;
    auto draw = [&state](uint32_t below) {
        state = state * 1664525u + 1013904223u;
        return long((state >> 8) % below);
    };
    // "<whole>.<d>" or "<whole>.<dd>", the last digit never 0.
    auto decimal = [&draw](long whole, int decimals) {
        std::string fraction = std::to_string(1 + draw(9));
        if (decimals == 2) fraction = std::to_string(draw(10)) + fraction;
        return std::to_string(whole) + "." + fraction;
    };
    for (size_t i = 0; i < count; ++i) {
        GeneratedOrder o;
        o.fare = decimal(200 + draw(2000), 1 + int(i % 2));
        o.childFare = decimal(100 + draw(1000), 1 + int(i / 2 % 2));
        o.fuelTax = i % 3 == 0 ? "0" : decimal(draw(60), 2 - int(i % 2));
        o.airportTax = decimal(10 + draw(90), 2 - int(i / 2 % 2));
        o.child = draw(2) == 1;
        o.insured = draw(2) == 1;
        o.coupon = draw(2) == 1 ? 5 + draw(40) : 0;
        o.staffCut = draw(2) == 1 ? 5 + draw(30) : 0;
        o.points = draw(2) == 1 ? 500 * (1 + draw(6)) : 0;
        o.name = o.fare + " + " + o.fuelTax + " + " + o.airportTax + (o.child ? ", child " + o.childFare : "") +
                 (o.insured ? ", insured" : "") + (o.coupon ? ", coupon " + std::to_string(o.coupon) : "") +
                 (o.staffCut ? ", staff " + std::to_string(o.staffCut) : "") +
                 (o.points ? ", points " + std::to_string(o.points) : "");
        orders.push_back(o);
    }
    return orders;
}

}  // namespace harness
