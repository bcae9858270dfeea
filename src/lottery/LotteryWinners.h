#pragma once
// LotteryWinners: the rows of a winners reply as the ticker and the hall read them. Of each row
// only the texts a ticker line shows and a tap opens are kept (`name`, `mobile`, `createDate`,
// `gameName`, `gameId`, `type`), read as a LotteryDrawModel reads them, one row after another in
// one block of text: a row costs its texts and a few bytes, not a record. The service may send
// hundreds of thousands of winners within the reply budget; the ticker shows one at a time.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class LotteryDrawModel;
class ReplyData;

class LotteryWinners {
public:
    LotteryWinners() = default;
    // The dictionaries of `data`, a list, in order, read element by element (other elements are
    // skipped, as a list of records skips them); none when `data` is no list.
    static LotteryWinners of(ReplyData& data);

    size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    // Row `index` (below size()) as a record holding the kept texts.
    std::shared_ptr<LotteryDrawModel> row(size_t index) const;

private:
    static constexpr size_t kFields = 6;
    void add(const std::string_view (&fields)[kFields]);

    // Each row's texts in the order above, each after its length (seven bits a byte, the low bits
    // first, the high bit set on all but the last byte).
    std::string texts_;
    std::vector<uint32_t> starts_;
};
