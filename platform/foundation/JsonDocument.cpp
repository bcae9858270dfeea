#include "platform/foundation/JsonDocument.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>
#include <simdjson.h>

#include "platform/foundation/Strings.h"

namespace pf {

namespace {

// simdjson's parse keeps its buffers for the next one; a thread keeps a parser for texts up to
// this size (most replies and files are far smaller), a larger text gets one of its own, as does
// a text read while a document of the same thread holds the kept parser.
constexpr size_t kKeptParserBytes = size_t(1) << 20;

struct KeptParser {
    simdjson::dom::parser parser;
    bool lent = false;
};

KeptParser& keptParser() {
    thread_local KeptParser kept;
    return kept;
}

// The parsed document into Values, within the depth and text budgets. Each value is made where
// it goes. Recurses once per level: at most `maxDepth` deep, and simdjson refuses anything nested
// deeper than its parser's depth before this runs.
class ValueBuilder {
public:
    ValueBuilder(size_t maxDepth, size_t maxTextBytes) : maxDepth_(maxDepth), maxText_(maxTextBytes) {}
    size_t maxDepth() const { return maxDepth_; }

    // The value of `element`, nested `depth` levels down: `emplace(args...)` constructs it from
    // `args`; a dictionary's member `leftOut` is left out when one is named. False past the depth
    // budget.
    template <class Emplace>
    bool build(simdjson::dom::element element, size_t depth, Emplace&& emplace, std::string_view leftOut = {}) const {
        using simdjson::dom::element_type;
        switch (element.type()) {
        case element_type::ARRAY: {
            Value::Array items;
            if (depth >= maxDepth_ || !fill(simdjson::dom::array(element), depth + 1, items)) return false;
            emplace(std::move(items));
            return true;
        }
        case element_type::OBJECT: {
            Value::Dict::Entries entries;
            if (depth >= maxDepth_ || !fill(simdjson::dom::object(element), depth + 1, entries, leftOut)) return false;
            emplace(Value::Dict(std::move(entries)));
            return true;
        }
        case element_type::STRING: emplace(text(std::string_view(element))); return true;
        case element_type::INT64: emplace(int64_t(element)); return true;
        // Above INT64_MAX: a real, as for any integer past 64 signed bits.
        case element_type::UINT64: emplace(double(uint64_t(element))); return true;
        case element_type::DOUBLE: emplace(double(element)); return true;
        case element_type::BOOL: emplace(bool(element)); return true;
        case element_type::NULL_VALUE: emplace(nullptr); return true;
        }
        return false;
    }

    // A text as a value holds it (within the text budget).
    std::string_view text(std::string_view s) const { return s.size() > maxText_ ? utf8Prefix(s, maxText_) : s; }

private:
    bool fill(simdjson::dom::array array, size_t depth, Value::Array& items) const {
        items.reserve(array.size());
        for (simdjson::dom::element item : array) {
            if (!build(item, depth, [&](auto&&... args) { items.emplace_back(std::forward<decltype(args)>(args)...); })) {
                return false;
            }
        }
        return true;
    }

    bool fill(simdjson::dom::object object, size_t depth, Value::Dict::Entries& entries, std::string_view leftOut) const {
        entries.reserve(object.size());
        for (simdjson::dom::key_value_pair field : object) {
            if (!leftOut.empty() && field.key == leftOut) continue;
            const auto entry = [&](auto&&... args) {
                entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(text(field.key)),
                                     std::forward_as_tuple(std::forward<decltype(args)>(args)...));
            };
            if (!build(field.value, depth, entry)) return false;
        }
        return true;
    }

    size_t maxDepth_, maxText_;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// simdjson refuses an integer that no 64-bit integer holds; JSON reads it as a real. The same
// text with each such integer (outside texts) written as a real ("…" + ".0"); nullopt when the
// text has none.
std::optional<std::string> integersAsReals(std::string_view text) {
    std::string out;
    bool changed = false, inText = false;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inText || c == '"') {
            inText = c != '"' || !inText;
            const size_t step = inText && c == '\\' && i + 1 < text.size() ? 2 : 1;
            out.append(text, i, step);
            i += step;
            continue;
        }
        if (c != '-' && !isDigit(c)) {
            out += c;
            ++i;
            continue;
        }
        // A number: an integer when it has no fraction and no exponent.
        const auto inNumber = [](char d) { return isDigit(d) || d == '.' || d == 'e' || d == 'E' || d == '+' || d == '-'; };
        size_t end = i + 1;
        bool integer = true;
        for (; end < text.size() && inNumber(text[end]); ++end) {
            if (!isDigit(text[end])) integer = false;
        }
        const std::string_view number = text.substr(i, end - i);
        out += number;
        int64_t n;
        uint64_t u;
        const char* first = number.data();
        const char* last = first + number.size();
        if (integer && number != "-" && std::from_chars(first, last, n).ec != std::errc() &&
            std::from_chars(first, last, u).ec != std::errc()) {
            out += ".0";
            changed = true;
        }
        i = end;
    }
    if (!changed) return std::nullopt;
    return out;
}

// The value of `element`, nested `depth` levels down; nullopt past the depth budget.
std::optional<Value> built(const ValueBuilder& builder, simdjson::dom::element element, size_t depth,
                           std::string_view leftOut = {}) {
    std::optional<Value> value;
    const auto made = [&](auto&&... args) { value.emplace(std::forward<decltype(args)>(args)...); };
    if (!builder.build(element, depth, made, leftOut)) return std::nullopt;
    return value;
}

}  // namespace

struct JsonDocument::Parsed {
    Parsed(size_t maxDepth, size_t maxTextBytes) : builder(maxDepth, maxTextBytes) {}
    ~Parsed() {
        if (!own) keptParser().lent = false;
    }

    // The root dictionary's last member `key`, if the root is a dictionary that has one.
    std::optional<simdjson::dom::element> member(std::string_view key) const {
        std::optional<simdjson::dom::element> found;
        if (root.type() != simdjson::dom::element_type::OBJECT) return found;
        for (simdjson::dom::key_value_pair field : simdjson::dom::object(root)) {
            if (field.key == key) found = field.value;
        }
        return found;
    }

    ValueBuilder builder;
    std::optional<simdjson::dom::parser> own;  // none: the thread's kept parser, lent to this document
    simdjson::dom::element root;
};

JsonDocument::JsonDocument(std::unique_ptr<Parsed> parsed) : parsed_(std::move(parsed)) {}

JsonDocument::~JsonDocument() = default;

std::unique_ptr<JsonDocument> JsonDocument::read(std::string_view text, size_t maxDepth, size_t maxTextBytes) {
    if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0) text.remove_prefix(3);
    // The parser's own depth lets every text within the budget through, so the budget is
    // counted in one place (the builder).
    const size_t parserDepth = std::max(simdjson::DEFAULT_MAX_DEPTH, maxDepth + 1);
    KeptParser& kept = keptParser();
    const bool useKept = text.size() <= kKeptParserBytes && !kept.lent;
    auto parsed = std::make_unique<Parsed>(maxDepth, maxTextBytes);
    if (useKept) kept.lent = true;
    else parsed->own.emplace();
    simdjson::dom::parser& parser = useKept ? kept.parser : *parsed->own;
    if (parser.max_depth() != parserDepth && parser.allocate(text.size(), parserDepth) != simdjson::SUCCESS) {
        return nullptr;
    }
    simdjson::dom::element& root = parsed->root;
    const auto parse = [&](std::string_view t) { return parser.parse(t.data(), t.size()).get(root); };
    simdjson::error_code error = parse(text);
    // A zero byte ends the text, as it does for the common parsers; simdjson refuses one
    // anywhere, so only a refused text is looked at again.
    if (error) {
        if (const void* zero = std::memchr(text.data(), 0, text.size())) {
            text = text.substr(0, size_t(static_cast<const char*>(zero) - text.data()));
            error = parse(text);
        }
    }
    if (error == simdjson::NUMBER_ERROR) {
        if (auto widened = integersAsReals(text)) error = parse(*widened);
    }
    if (error) return nullptr;
    return std::unique_ptr<JsonDocument>(new JsonDocument(std::move(parsed)));
}

std::optional<Value> JsonDocument::root(std::string_view leftOut) const {
    return built(parsed_->builder, parsed_->root, 0, leftOut);
}

std::optional<Value> JsonDocument::member(std::string_view key) const {
    auto element = parsed_->member(key);
    if (!element) return Value();
    // The root dictionary is a level of its own.
    if (parsed_->builder.maxDepth() < 1) return std::nullopt;
    return built(parsed_->builder, *element, 1);
}

std::optional<size_t> JsonDocument::memberListSize(std::string_view key) const {
    auto element = parsed_->member(key);
    if (!element || element->type() != simdjson::dom::element_type::ARRAY) return std::nullopt;
    return simdjson::dom::array(*element).size();
}

bool JsonDocument::forEachElement(std::string_view key, const std::function<void(Value&&)>& take) const {
    auto element = parsed_->member(key);
    if (!element || element->type() != simdjson::dom::element_type::ARRAY) return true;
    // The root dictionary and the list are two levels.
    if (parsed_->builder.maxDepth() < 2) return false;
    for (simdjson::dom::element item : simdjson::dom::array(*element)) {
        auto value = built(parsed_->builder, item, 2);
        if (!value) return false;
        take(std::move(*value));
    }
    return true;
}

JsonDocument::Walked JsonDocument::walk(size_t maxBytes, const std::function<bool(std::string_view)>& named) const {
    // The walk keeps its own stack: each element with the depth it is nested at.
    Walked walked;
    const ValueBuilder& builder = parsed_->builder;
    std::vector<std::pair<simdjson::dom::element, size_t>> pending{{parsed_->root, 0}};
    while (!pending.empty()) {
        const auto [element, depth] = pending.back();
        pending.pop_back();
        const auto type = element.type();
        if (type != simdjson::dom::element_type::ARRAY && type != simdjson::dom::element_type::OBJECT) continue;
        if (depth >= builder.maxDepth()) {
            walked.withinDepth = false;
            return walked;
        }
        if (type == simdjson::dom::element_type::ARRAY) {
            for (simdjson::dom::element item : simdjson::dom::array(element)) pending.emplace_back(item, depth + 1);
            continue;
        }
        for (simdjson::dom::key_value_pair field : simdjson::dom::object(element)) {
            const std::string_view key = builder.text(field.key);
            if (!walked.keyOfLongText && field.value.type() == simdjson::dom::element_type::STRING &&
                builder.text(std::string_view(field.value)).size() > maxBytes && named(key)) {
                walked.keyOfLongText = std::string(key);
            }
            pending.emplace_back(field.value, depth + 1);
        }
    }
    return walked;
}

}  // namespace pf
