// The people around the demo's draws: the participation history pages out of its fixture (`data`.
// `root`, newest first over three days) by `pageIndex` and `limit`, and the member's lucky numbers
// of a draw are the ones his joins bought (kept by the lottery answers), paged the same way.
#include "app/demo/DemoAnswers.h"

namespace demo {

using pf::Value;

namespace {

// Page `pageIndex` of `limit` entries of `all` (an array), as {"root": [...]}.
Value page(const Request& r, const Value& all) {
    const long index = wholeNumber(r.field("pageIndex")).value_or(0);
    const long limit = wholeNumber(r.field("limit")).value_or(10);
    Value root = Value::makeArray();
    if (all.isArray() && index >= 0 && limit > 0) {
        for (size_t i = size_t(index * limit); i < all.size() && i < size_t((index + 1) * limit); ++i) {
            root.arr().push_back(all[i]);
        }
    }
    return Value::makeDict({{"root", root}});
}

std::optional<Reply> history(const Request& r) {
    const auto fixture = r.fixture();
    if (!fixture) return std::nullopt;
    return Reply{200, envelope("1000", "成功", page(r, (*fixture)["data"]["root"]))};
}

std::optional<Reply> luckyNumbers(const Request& r) {
    const Value numbers = r.state.section("lottery")["draws"][r.field("id")]["numbers"];
    return Reply{200, envelope("1000", "成功", page(r, numbers))};
}

}  // namespace

void addDrawPeopleAnswers(AnswerTable& table) {
    table.add("stob/searchGameStobDetailsList", history);
    table.add("scoreGame/searchScoreGameDetailsList", history);
    table.add("stob/searchGameLotteryNo", luckyNumbers);
    table.add("scoreGame/searchScoreGameLotteryNo", luckyNumbers);
}

}  // namespace demo
