#pragma once
// JsonDocument: a JSON text read once (by simdjson, under the rules of Value::parseJson), whose
// values are built as they are asked for. A list can be built one element at a time, each handed
// over before the next is built: a reply's long list is then never held as values all at once,
// beside the records made of it.
//
// The depth budget is counted while values are built, so each way of building says whether what
// it built was within it. A document is read and used on one thread.
//
// A long text whose root dictionary holds a long list (a day's flights) can be read in pieces
// (readInPieces): each element of that list is parsed on its own whenever it is looked at, so
// the parse of the whole text never exists at once, only the text, a copy of the rest of the
// root without the list, and a few bytes an element. Every way of building and the walk give
// what they give for the text parsed whole; a text the pieces do not fit (not such a
// dictionary, a key written with escapes, anything refused) is parsed whole.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Value.h"

namespace pf {

class JsonDocument {
public:
    // Null when the text is not JSON (see Value::parseJson; the depth is checked as values are
    // built).
    static std::unique_ptr<JsonDocument> read(std::string_view text, size_t maxDepth, size_t maxTextBytes = SIZE_MAX);
    // The same, reading the root dictionary's member `listKey` in pieces (see above) when the text
    // is `fromBytes` long or longer. The text must then outlive the document.
    static constexpr size_t kPiecesFromBytes = size_t(4) << 20;
    static std::unique_ptr<JsonDocument> readInPieces(std::string_view text, size_t maxDepth, size_t maxTextBytes,
                                                      std::string_view listKey, size_t fromBytes = kPiecesFromBytes);
    // Whether the text was read in pieces.
    bool inPieces() const;
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    // The whole text as values, leaving out the root dictionary's member `leftOut` when one is
    // named; nullopt when something is nested past the depth budget.
    std::optional<Value> root(std::string_view leftOut = {}) const;
    // The root dictionary's member `key` (of a repeated key, the last), nil when there is none;
    // nullopt past the depth budget.
    std::optional<Value> member(std::string_view key) const;
    // The same with the list at `path` inside it (see below) left empty.
    std::optional<Value> member(std::string_view key, const std::vector<std::string>& path) const;
    // The number of elements of that member when it is a list; nullopt otherwise.
    std::optional<size_t> memberListSize(std::string_view key) const;
    // The elements of that member, a list, in order: each built and handed to `take` before the
    // next is built. False when an element is nested past the depth budget (the elements before it
    // were handed over, no more); nothing is handed over when the member is not a list.
    bool forEachElement(std::string_view key, const std::function<void(Value&&)>& take) const;
    // The same two for a list further down: inside the root's member `key`, a dictionary, the
    // member `path[0]` (the last of that key), a dictionary when the path goes on, and so on to
    // the list.
    std::optional<size_t> memberListSize(std::string_view key, const std::vector<std::string>& path) const;
    bool forEachElement(std::string_view key, const std::vector<std::string>& path,
                        const std::function<void(Value&&)>& take) const;
    // One walk over the whole document, nothing built: whether every value nests within the depth
    // budget (then every way of building above succeeds), and the key of the first text longer
    // than `maxBytes` (as its value holds it: within the text budget) under a dictionary key that
    // `named` accepts.
    struct Walked {
        bool withinDepth = true;
        std::optional<std::string> keyOfLongText;
    };
    Walked walk(size_t maxBytes, const std::function<bool(std::string_view)>& named) const;

private:
    struct Parsed;
    struct Pieces;
    explicit JsonDocument(std::unique_ptr<Parsed> parsed);
    // Read in pieces: the list built whole; nullopt past the depth budget.
    std::optional<Value> listValue() const;

    std::unique_ptr<Parsed> parsed_;
};

}  // namespace pf
