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

// The walk (JsonDocument::walk) from one element down, depth first, the members of a dictionary
// looked at before any of them is walked and walked from the last: the order the walk takes over
// a whole text, so the first long text it finds is the same however the text was read.
class Walker {
public:
    Walker(const ValueBuilder& builder, size_t maxBytes, const std::function<bool(std::string_view)>& named,
           JsonDocument::Walked& walked)
        : builder_(builder), maxBytes_(maxBytes), named_(named), walked_(walked) {}

    // Whether a text under a dictionary key is a long one the walk reports (the first it meets).
    void look(std::string_view key, simdjson::dom::element value) {
        if (!walked_.keyOfLongText && value.type() == simdjson::dom::element_type::STRING &&
            builder_.text(std::string_view(value)).size() > maxBytes_ && named_(key)) {
            walked_.keyOfLongText = std::string(key);
        }
    }
    // False (and the walk says so) when something is nested past the depth budget.
    bool within(size_t depth) {
        if (depth < builder_.maxDepth()) return true;
        walked_.withinDepth = false;
        return false;
    }
    // `start`, nested `depth` levels down, and everything in it. The walk keeps its own stack:
    // each element with the depth it is nested at.
    bool from(simdjson::dom::element start, size_t depth) {
        pending_.assign(1, {start, depth});
        while (!pending_.empty()) {
            const auto [element, level] = pending_.back();
            pending_.pop_back();
            const auto type = element.type();
            if (type != simdjson::dom::element_type::ARRAY && type != simdjson::dom::element_type::OBJECT) continue;
            if (!within(level)) return false;
            if (type == simdjson::dom::element_type::ARRAY) {
                for (simdjson::dom::element item : simdjson::dom::array(element)) pending_.emplace_back(item, level + 1);
                continue;
            }
            for (simdjson::dom::key_value_pair field : simdjson::dom::object(element)) {
                look(builder_.text(field.key), field.value);
                pending_.emplace_back(field.value, level + 1);
            }
        }
        return true;
    }

private:
    const ValueBuilder& builder_;
    size_t maxBytes_;
    const std::function<bool(std::string_view)>& named_;
    JsonDocument::Walked& walked_;
    std::vector<std::pair<simdjson::dom::element, size_t>> pending_;
};

// Whether the walk over a whole parsed text would find nothing: no list or dictionary nested past
// the depth budget and no long text under a key that `named` accepts. It reads simdjson's tape
// (its documented layout: one word a value, a container's words between its opening and closing
// word, a text's bytes in the string buffer after their 32-bit length) from start to end, a
// straight pass instead of the walk's hops from member to member. When it finds something, the
// walk itself runs, so what is reported (the first long text in the walk's order) is the walk's.
bool walksClean(const simdjson::dom::document& document, const ValueBuilder& builder, size_t maxBytes,
                const std::function<bool(std::string_view)>& named) {
    constexpr uint64_t kPayload = 0x00FFFFFFFFFFFFFF;
    const uint64_t* tape = document.tape.get();
    const auto textAt = [&](uint64_t word) {
        const uint8_t* at = document.string_buf.get() + (word & kPayload);
        uint32_t size;
        std::memcpy(&size, at, sizeof size);
        return std::string_view(reinterpret_cast<const char*>(at + sizeof size), size);
    };
    // The containers open around the word read: whether each is a dictionary, and whether its
    // next word is a key.
    struct Open {
        bool dictionary, atKey;
    };
    std::vector<Open> open;
    std::string_view key;
    const size_t end = size_t(tape[0] & kPayload);  // the root's closing word
    for (size_t i = 1; i < end; ++i) {
        const uint64_t word = tape[i];
        const char type = char(word >> 56);
        if (type != '}' && !open.empty() && open.back().atKey) {
            key = textAt(word);
            open.back().atKey = false;
            continue;
        }
        switch (type) {
        case '{':
        case '[':
            if (open.size() >= builder.maxDepth()) return false;
            open.push_back({type == '{', type == '{'});
            continue;
        case '}':
        case ']': open.pop_back(); break;
        case '"':
            if (!open.empty() && open.back().dictionary && builder.text(textAt(word)).size() > maxBytes &&
                named(builder.text(key))) {
                return false;
            }
            break;
        case 'l':
        case 'u':
        case 'd': ++i; break;  // the number is in the next word
        default: break;
        }
        if (!open.empty() && open.back().dictionary) open.back().atKey = true;
    }
    return true;
}

// Where the values of a JSON text begin and end, found without parsing it: strings (with their
// escapes) and nesting are followed, nothing is checked. What it finds is only used once
// simdjson has accepted every piece it cut, which together make the text again.
class Scanner {
public:
    explicit Scanner(std::string_view text, size_t at = 0) : text_(text), at_(at) {}
    size_t at() const { return at_; }
    bool atEnd() const { return at_ >= text_.size(); }
    char next() const { return atEnd() ? '\0' : text_[at_]; }
    void step() { ++at_; }
    void spaces() {
        while (!atEnd() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) ++at_;
    }
    // Past the text that starts here; false when it does not end. `escaped` says whether it held
    // an escape.
    bool text(bool& escaped) {
        escaped = false;
        for (++at_; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c == '\\') {
                escaped = true;
                ++at_;
            }
        }
        return false;
    }
    // Past the value that starts here (a text, a list or dictionary with all it holds, or a
    // number or literal up to what ends it); false when the text ends first.
    bool value() {
        bool escaped;
        const char first = next();
        if (first == '"') return text(escaped);
        if (first != '[' && first != '{') {
            const size_t start = at_;
            while (!atEnd() && !ends(text_[at_])) ++at_;
            return at_ > start;
        }
        size_t open = 0;
        while (!atEnd()) {
            const char c = text_[at_];
            if (c == '"') {
                if (!text(escaped)) return false;
                continue;
            }
            ++at_;
            if (c == '[' || c == '{') ++open;
            else if ((c == ']' || c == '}') && --open == 0) return true;
        }
        return false;
    }

private:
    static bool ends(char c) {
        return c == ',' || c == '}' || c == ']' || c == ' ' || c == '\n' || c == '\r' || c == '\t';
    }
    std::string_view text_;
    size_t at_ = 0;
};

// The parser depth that lets every text within `maxDepth` through, so the budget is counted in
// one place (the builder).
size_t parserDepthFor(size_t maxDepth) { return std::max(simdjson::DEFAULT_MAX_DEPTH, maxDepth + 1); }

}  // namespace

// A text read in pieces: its root dictionary's member `listKey` (the last of that key) is a list
// whose elements are parsed one at a time; the rest of the root is parsed once, with `[]` in the
// list's place.
struct JsonDocument::Pieces {
    struct Element {
        size_t begin = 0, size = 0;
        // What the walk needs to know without parsing the element again: the deepest list or
        // dictionary in it (0 for the element itself, -1 for none) and the longest text under a
        // dictionary key (as written).
        long deepest = -1;
        size_t longestText = 0;
    };

    std::string_view text;
    std::string listKey;
    size_t listField = 0;  // the list's place among the root's members
    std::string rest;      // the text without the list
    std::vector<Element> elements;
    simdjson::dom::parser parser;  // the elements', one at a time

    // The element parsed (the one parsed before it is gone); false when simdjson refuses it.
    bool parse(const Element& element, simdjson::dom::element& into) {
        return !parser.parse(text.data() + element.begin, element.size).get(into);
    }
    bool isList(std::string_view key) const { return key == listKey; }
};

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

    // The list at `path` inside the root's member `key` (JsonDocument::forEachElement), when
    // there is one.
    std::optional<simdjson::dom::array> innerList(std::string_view key, const std::vector<std::string>& path) const {
        auto element = member(key);
        for (const auto& step : path) {
            if (!element || element->type() != simdjson::dom::element_type::OBJECT) return std::nullopt;
            std::optional<simdjson::dom::element> next;
            for (simdjson::dom::key_value_pair field : simdjson::dom::object(*element)) {
                if (field.key == step) next = field.value;
            }
            element = next;
        }
        if (!element || element->type() != simdjson::dom::element_type::ARRAY) return std::nullopt;
        return simdjson::dom::array(*element);
    }

    // What the text was parsed into (read whole: the whole text).
    const simdjson::dom::document& document() const { return own ? own->doc : keptParser().parser.doc; }

    ValueBuilder builder;
    std::optional<simdjson::dom::parser> own;  // none: the thread's kept parser, lent to this document
    simdjson::dom::element root;               // read in pieces: the root without its list
    std::unique_ptr<Pieces> pieces;
};

JsonDocument::JsonDocument(std::unique_ptr<Parsed> parsed) : parsed_(std::move(parsed)) {}

JsonDocument::~JsonDocument() = default;

std::unique_ptr<JsonDocument> JsonDocument::read(std::string_view text, size_t maxDepth, size_t maxTextBytes) {
    if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0) text.remove_prefix(3);
    const size_t parserDepth = parserDepthFor(maxDepth);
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

std::unique_ptr<JsonDocument> JsonDocument::readInPieces(std::string_view text, size_t maxDepth, size_t maxTextBytes,
                                                        std::string_view listKey, size_t fromBytes) {
    if (text.size() < fromBytes || listKey.empty()) return read(text, maxDepth, maxTextBytes);
    std::string_view body = text;
    if (body.size() >= 3 && std::memcmp(body.data(), "\xEF\xBB\xBF", 3) == 0) body.remove_prefix(3);
    auto parsed = std::make_unique<Parsed>(maxDepth, maxTextBytes);
    simdjson::dom::parser& restParser = parsed->own.emplace();  // the thread's kept parser is not lent
    auto pieces = std::make_unique<Pieces>();
    pieces->text = body;
    pieces->listKey = std::string(listKey);
    // The root dictionary's members: where the last one named `listKey` is, and that it is a list.
    Scanner scan(body);
    std::optional<std::pair<size_t, size_t>> list;  // where it begins, where it ends
    bool fits = [&] {
        scan.spaces();
        if (scan.next() != '{') return false;
        scan.step();
        scan.spaces();
        if (scan.next() == '}') return false;
        for (size_t field = 0;; ++field) {
            scan.spaces();
            const size_t keyStart = scan.at();
            bool escaped;
            if (scan.next() != '"' || !scan.text(escaped) || escaped) return false;
            const std::string_view key = body.substr(keyStart + 1, scan.at() - keyStart - 2);
            scan.spaces();
            if (scan.next() != ':') return false;
            scan.step();
            scan.spaces();
            const size_t valueStart = scan.at();
            if (!scan.value()) return false;
            if (key == listKey) {
                list.reset();
                if (body[valueStart] == '[') {
                    if (body[scan.at() - 1] != ']') return false;
                    list.emplace(valueStart, scan.at());
                    pieces->listField = field;
                }
            }
            scan.spaces();
            if (scan.next() == '}') break;
            if (scan.next() != ',') return false;
            scan.step();
        }
        scan.step();
        scan.spaces();
        return scan.atEnd() && list;
    }();
    // The list's elements, and nothing between them but a comma and spaces.
    if (fits) {
        Scanner items(body.substr(0, list->second), list->first);
        for (items.step(), items.spaces(); fits && items.at() + 1 < list->second;) {
            const size_t begin = items.at();
            if (!items.value()) {
                fits = false;
                break;
            }
            pieces->elements.push_back(Pieces::Element{begin, items.at() - begin});
            items.spaces();
            if (items.next() == ',') {
                items.step();
                items.spaces();
                fits = items.at() + 1 < list->second;  // a value follows the comma
            } else {
                fits = items.at() + 1 == list->second;
            }
        }
    }
    const size_t parserDepth = parserDepthFor(maxDepth);
    if (fits) {
        pieces->rest.reserve(body.size() - (list->second - list->first) + 2);
        pieces->rest.append(body.substr(0, list->first)).append("[]").append(body.substr(list->second));
        fits = restParser.allocate(pieces->rest.size(), parserDepth) == simdjson::SUCCESS &&
               !restParser.parse(pieces->rest).get(parsed->root);
    }
    // Every element accepted by simdjson as it would be inside the whole text (two levels down),
    // and what the walk needs of it noted.
    if (fits) {
        size_t largest = 64;
        for (const auto& element : pieces->elements) largest = std::max(largest, element.size);
        fits = parserDepth > 2 && pieces->parser.allocate(largest, parserDepth - 2) == simdjson::SUCCESS;
        std::vector<std::pair<simdjson::dom::element, long>> pending;
        for (size_t i = 0; fits && i < pieces->elements.size(); ++i) {
            Pieces::Element& element = pieces->elements[i];
            simdjson::dom::element root;
            if (!pieces->parse(element, root)) {
                fits = false;
                break;
            }
            pending.assign(1, {root, 0});
            while (!pending.empty()) {
                const auto [value, level] = pending.back();
                pending.pop_back();
                const auto type = value.type();
                if (type == simdjson::dom::element_type::ARRAY) {
                    element.deepest = std::max(element.deepest, level);
                    for (simdjson::dom::element item : simdjson::dom::array(value)) pending.emplace_back(item, level + 1);
                } else if (type == simdjson::dom::element_type::OBJECT) {
                    element.deepest = std::max(element.deepest, level);
                    for (simdjson::dom::key_value_pair field : simdjson::dom::object(value)) {
                        if (field.value.type() == simdjson::dom::element_type::STRING) {
                            element.longestText = std::max(element.longestText, std::string_view(field.value).size());
                        }
                        pending.emplace_back(field.value, level + 1);
                    }
                }
            }
        }
    }
    if (!fits) return read(text, maxDepth, maxTextBytes);
    parsed->pieces = std::move(pieces);
    return std::unique_ptr<JsonDocument>(new JsonDocument(std::move(parsed)));
}

bool JsonDocument::inPieces() const { return parsed_->pieces != nullptr; }

std::optional<Value> JsonDocument::root(std::string_view leftOut) const {
    if (!parsed_->pieces) return built(parsed_->builder, parsed_->root, 0, leftOut);
    // The rest's members, the list built in its place.
    const ValueBuilder& builder = parsed_->builder;
    if (builder.maxDepth() < 1) return std::nullopt;
    const simdjson::dom::object rest(parsed_->root);
    Value::Dict::Entries entries;
    entries.reserve(rest.size());
    size_t field = 0;
    for (simdjson::dom::key_value_pair member : rest) {
        if (field++ == parsed_->pieces->listField && member.key != leftOut) {
            auto list = listValue();
            if (!list) return std::nullopt;
            entries.emplace_back(builder.text(member.key), std::move(*list));
            continue;
        }
        if (!leftOut.empty() && member.key == leftOut) continue;
        const auto entry = [&](auto&&... args) {
            entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(builder.text(member.key)),
                                 std::forward_as_tuple(std::forward<decltype(args)>(args)...));
        };
        if (!builder.build(member.value, 1, entry)) return std::nullopt;
    }
    return Value(Value::Dict(std::move(entries)));
}

std::optional<Value> JsonDocument::listValue() const {
    // The root dictionary is a level of its own, the list another.
    if (parsed_->builder.maxDepth() < 2) return std::nullopt;
    Value::Array items;
    items.reserve(parsed_->pieces->elements.size());
    if (!forEachElement(parsed_->pieces->listKey, [&items](Value&& item) { items.push_back(std::move(item)); })) {
        return std::nullopt;
    }
    return Value(std::move(items));
}

std::optional<Value> JsonDocument::member(std::string_view key) const { return member(key, {}); }

namespace {

// `element` (`depth` levels down) built with the list at `path` inside it left empty: each
// dictionary on the way is built without the member the path goes on with, which is then put
// back built the same way.
std::optional<Value> builtWithout(const ValueBuilder& builder, simdjson::dom::element element, size_t depth,
                                  const std::vector<std::string>& path, size_t step) {
    if (step == path.size()) {
        if (element.type() == simdjson::dom::element_type::ARRAY) return Value(Value::Array{});
        return built(builder, element, depth);
    }
    if (element.type() != simdjson::dom::element_type::OBJECT) return built(builder, element, depth);
    const std::string& key = path[step];
    auto value = built(builder, element, depth, key);
    if (!value) return std::nullopt;
    std::optional<simdjson::dom::element> next;
    for (simdjson::dom::key_value_pair field : simdjson::dom::object(element)) {
        if (field.key == key) next = field.value;
    }
    if (!next) return value;
    auto inner = builtWithout(builder, *next, depth + 1, path, step + 1);
    if (!inner) return std::nullopt;
    value->set(key, std::move(*inner));
    return value;
}

}  // namespace

std::optional<Value> JsonDocument::member(std::string_view key, const std::vector<std::string>& path) const {
    if (parsed_->pieces && parsed_->pieces->isList(key)) return listValue();
    auto element = parsed_->member(key);
    if (!element) return Value();
    // The root dictionary is a level of its own.
    if (parsed_->builder.maxDepth() < 1) return std::nullopt;
    if (path.empty()) return built(parsed_->builder, *element, 1);
    return builtWithout(parsed_->builder, *element, 1, path, 0);
}

std::optional<size_t> JsonDocument::memberListSize(std::string_view key) const {
    if (parsed_->pieces && parsed_->pieces->isList(key)) return parsed_->pieces->elements.size();
    auto element = parsed_->member(key);
    if (!element || element->type() != simdjson::dom::element_type::ARRAY) return std::nullopt;
    return simdjson::dom::array(*element).size();
}

std::optional<size_t> JsonDocument::memberListSize(std::string_view key, const std::vector<std::string>& path) const {
    // A list read in pieces holds no dictionary.
    if (parsed_->pieces && parsed_->pieces->isList(key)) return std::nullopt;
    auto list = parsed_->innerList(key, path);
    if (!list) return std::nullopt;
    return list->size();
}

bool JsonDocument::forEachElement(std::string_view key, const std::vector<std::string>& path,
                                  const std::function<void(Value&&)>& take) const {
    if (parsed_->pieces && parsed_->pieces->isList(key)) return true;
    auto list = parsed_->innerList(key, path);
    if (!list) return true;
    // The root dictionary, the member, each dictionary on the path and the list are levels.
    const size_t depth = path.size() + 2;
    if (parsed_->builder.maxDepth() < depth) return false;
    for (simdjson::dom::element item : *list) {
        auto value = built(parsed_->builder, item, depth);
        if (!value) return false;
        take(std::move(*value));
    }
    return true;
}

bool JsonDocument::forEachElement(std::string_view key, const std::function<void(Value&&)>& take) const {
    if (parsed_->pieces && parsed_->pieces->isList(key)) {
        if (parsed_->builder.maxDepth() < 2) return false;
        Pieces& pieces = *parsed_->pieces;
        for (const Pieces::Element& element : pieces.elements) {
            simdjson::dom::element item;
            // Accepted when the document was read.
            if (!pieces.parse(element, item)) return false;
            auto value = built(parsed_->builder, item, 2);
            if (!value) return false;
            take(std::move(*value));
        }
        return true;
    }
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
    Walked walked;
    Walker walker(parsed_->builder, maxBytes, named, walked);
    if (!parsed_->pieces) {
        if (walksClean(parsed_->document(), parsed_->builder, maxBytes, named)) return walked;
        walker.from(parsed_->root, 0);
        return walked;
    }
    // The same order as over the whole text: the root's members looked at, then walked from the
    // last; the list's elements from the last, each parsed again only when what was noted of it
    // when it was read says the walk could stop or find a long text in it.
    Pieces& pieces = *parsed_->pieces;
    if (!walker.within(0)) return walked;
    std::vector<simdjson::dom::key_value_pair> members;
    for (simdjson::dom::key_value_pair member : simdjson::dom::object(parsed_->root)) {
        walker.look(parsed_->builder.text(member.key), member.value);
        members.push_back(member);
    }
    for (size_t field = members.size(); field-- > 0;) {
        if (field != pieces.listField) {
            if (!walker.from(members[field].value, 1)) return walked;
            continue;
        }
        if (!walker.within(1)) return walked;
        for (size_t i = pieces.elements.size(); i-- > 0;) {
            const Pieces::Element& element = pieces.elements[i];
            const bool tooDeep = element.deepest >= 0 && size_t(element.deepest) + 2 >= parsed_->builder.maxDepth();
            const bool mayBeLong = !walked.keyOfLongText && element.longestText > maxBytes;
            if (!tooDeep && !mayBeLong) continue;
            simdjson::dom::element item;
            if (!pieces.parse(element, item) || !walker.from(item, 2)) return walked;
        }
    }
    return walked;
}

}  // namespace pf
