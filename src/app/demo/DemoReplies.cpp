#include "app/demo/DemoReplies.h"

#include <cctype>
#include <chrono>
#include <cstdio>

#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"
#include "platform/net/HttpClient.h"

namespace demo {

using pf::Value;

namespace {
std::string formDecode(std::string_view s) { return pf::HttpClient::percentDecode(s, /*plusAsSpace=*/true); }
}  // namespace

Fields formFields(std::string_view body) {
    Fields fields;
    for (const auto& item : pf::components(body, "&")) {
        if (item.empty()) continue;
        auto eq = item.find('=');
        const std::string key = formDecode(std::string_view(item).substr(0, eq));
        const std::string value = eq == std::string::npos ? "" : formDecode(std::string_view(item).substr(eq + 1));
        if (pf::hasSuffix(key, "[]")) {
            (fields[key] += value) += kListEnd;
        } else {
            fields[key] = value;
        }
    }
    return fields;
}

std::vector<std::string> fieldList(const Fields& fields, const std::string& key) {
    std::vector<std::string> list;
    const std::string sent = field(fields, key + "[]");
    for (size_t start = 0, end; (end = sent.find(kListEnd, start)) != std::string::npos; start = end + 1) {
        list.push_back(sent.substr(start, end - start));
    }
    return list;
}

std::string envelope(const std::string& code, const std::string& msg, Value data) {
    return Value::makeDict({{"result", Value::makeDict({{"code", code}, {"msg", msg}})}, {"data", std::move(data)}})
        .toJson();
}

Value okResult() { return Value::makeDict({{"code", "1000"}, {"msg", "成功"}}); }

std::string accepted(Value reply) {
    reply.set("result", okResult());
    return reply.toJson();
}

std::string field(const Fields& fields, const char* key) {
    auto it = fields.find(key);
    return it == fields.end() ? std::string() : it->second;
}

std::string firstField(const Fields& fields, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (auto it = fields.find(key); it != fields.end() && !it->second.empty()) return it->second;
    }
    return "";
}

std::optional<long> wholeNumber(const std::string& text) {
    if (text.empty()) return 0L;
    if (text.size() > 9) return std::nullopt;
    long n = 0;
    for (unsigned char c : text) {
        if (!std::isdigit(c)) return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::optional<long> sumInFen(const std::string& text) {
    const size_t point = text.find('.');
    const std::string yuan = text.substr(0, point);
    const auto whole = yuan.empty() ? std::nullopt : wholeNumber(yuan);
    if (!whole) return std::nullopt;
    if (point == std::string::npos) return *whole * 100;
    const std::string fen = text.substr(point + 1);
    if (fen.empty() || fen.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    if (fen.size() > 2 && fen.find_first_not_of('0', 2) != std::string::npos) return std::nullopt;
    return *whole * 100 + (fen[0] - '0') * 10 + (fen.size() > 1 ? fen[1] - '0' : 0);
}

bool isEnvelopeField(const std::string& key) {
    return pf::hasPrefix(key, "ai.") || pf::hasPrefix(key, "bi.") || key == "sign" || key == "sid" || key == "isTask";
}

pf::Value pageOf(const pf::Value& rows, const std::string& toPage, long perPage) {
    const long page = wholeNumber(toPage).value_or(0);
    pf::Value out = pf::Value::makeArray();
    for (size_t i = size_t(page * perPage); i < rows.size() && out.size() < size_t(perPage); ++i) out.push(rows[i]);
    return out;
}

std::string nowText() { return pf::DateFormatter::format(pf::Clock::now(), "yyyy-MM-dd HH:mm:ss"); }

std::optional<long> dayNumber(const std::string& text) {
    int y = 0;
    unsigned m = 0, d = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &tail) != 3) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
    if (!date.ok()) return std::nullopt;
    return long(std::chrono::sys_days{date}.time_since_epoch().count());
}

std::string dayText(long days) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()), unsigned(date.day()));
    return text;
}

}  // namespace demo
