#include "lottery/LotteryWinners.h"

#include <limits>

#include "core/ServiceReply.h"
#include "lottery/LotteryDrawModel.h"

namespace {

void putLength(std::string& out, size_t length) {
    while (length >= 0x80) {
        out.push_back(char(0x80 | (length & 0x7F)));
        length >>= 7;
    }
    out.push_back(char(length));
}

std::string_view takeText(std::string_view& in) {
    size_t length = 0;
    for (unsigned shift = 0; !in.empty(); shift += 7) {
        const auto byte = uint8_t(in.front());
        in.remove_prefix(1);
        length |= size_t(byte & 0x7F) << shift;
        if (!(byte & 0x80)) break;
    }
    const std::string_view text = in.substr(0, length);
    in.remove_prefix(text.size());
    return text;
}

}  // namespace

void LotteryWinners::add(const std::string_view (&fields)[kFields]) {
    size_t bytes = 0;
    for (const auto& field : fields) bytes += field.size() + 10;
    // Offsets are kept in 32 bits; a reply's rows never come near that.
    if (texts_.size() + bytes > std::numeric_limits<uint32_t>::max()) return;
    starts_.push_back(uint32_t(texts_.size()));
    for (const auto& field : fields) {
        putLength(texts_, field.size());
        texts_.append(field);
    }
}

LotteryWinners LotteryWinners::of(ReplyData& data) {
    LotteryWinners winners;
    winners.starts_.reserve(data.listSize());
    data.forEachElement([&winners](pf::Value&& row) {
        if (!row.isDict()) return;
        // As a record's text fields read them (numbers in decimal, a flag "1" or "0", anything
        // else empty).
        const std::string texts[kFields] = {row["name"].toString(), row["mobile"].toString(),
                                            row["createDate"].toString(), row["gameName"].toString(),
                                            row["gameId"].toString(), row["type"].toString()};
        winners.add({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]});
    });
    winners.texts_.shrink_to_fit();
    return winners;
}

std::shared_ptr<LotteryDrawModel> LotteryWinners::row(size_t index) const {
    auto record = std::make_shared<LotteryDrawModel>();
    if (index >= starts_.size()) return record;
    std::string_view in(texts_);
    in.remove_prefix(starts_[index]);
    for (std::string* field : {&record->name, &record->mobile, &record->createDate, &record->gameName,
                               &record->gameId, &record->type}) {
        *field = std::string(takeText(in));
    }
    return record;
}
