#include "core/ProcessValue.h"
#include "core/GlobalUtils+Lookups.h"

#include <cmath>
#include <mutex>

#include "core/Amounts.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"

namespace {

std::mutex lookupsMutex;
// The providers the flight and hotel features install; a reset drops them with the rest.
ProcessValue<GlobalUtils::Lookups> installedLookups;

GlobalUtils::Lookups& lookups() { return *installedLookups; }

bool isWordByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool containsWholeWord(const std::string& text, const std::string& word) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        bool startsWord = at == 0 || !isWordByte(text[at - 1]);
        size_t end = at + word.size();
        bool endsWord = end >= text.size() || !isWordByte(text[end]);
        if (startsWord && endsWord) return true;
    }
    return false;
}

// The names of the certificate types "1" … "9"; "8" and "9" are named on the hotel screens only.
const char* const kCertNames[] = {"身份证", "护照", "军人证", "回乡证", "台胞证", "港澳通行证", "其他", "台湾通行证", "士兵证"};

std::string certNameUpTo(const std::string& type, char last) {
    if (type.size() == 1 && type[0] >= '1' && type[0] <= last) return kCertNames[type[0] - '1'];
    return {};
}

}  // namespace

// ---- Look-ups ----

std::vector<std::string> GlobalUtils::getAlphabetArray() {
    std::vector<std::string> letters;
    for (char c = 'A'; c <= 'Z'; ++c) letters.emplace_back(1, c);
    return letters;
}

std::string GlobalUtils::getCangWeiStrWithCode(const std::string& code) {
    static const char* const kFirst[] = {"F", "A", "F1"};
    static const char* const kEconomy[] = {"C", "D", "Y", "S", "B", "H", "K", "L", "M", "N", "Q", "T",
                                           "X", "U", "E", "W", "R", "O", "Z", "V", "J", "C1"};
    for (const char* c : kFirst) {
        if (code == c) return "头等舱" + code;
    }
    for (const char* c : kEconomy) {
        if (code == c) return "经济舱" + code;
    }
    return "经济舱G";
}

std::string GlobalUtils::certNameWithCertType(const std::string& type) { return certNameUpTo(type, '7'); }

std::string GlobalUtils::hotelCertNameWithCertType(const std::string& type) { return certNameUpTo(type, '9'); }

std::string GlobalUtils::getCertTypeWithCode(const pf::Value& code) {
    // The code's integer value: a text's leading digits, a number's whole part.
    const long type = code.isString() ? Amounts::leadingInteger(code.asString())
                      : code.isInt() || code.isDouble() ? long(code.toInt())
                                                        : 0;
    if (type < 1 || type > 7) return "";
    return certNameWithCertType(std::to_string(type)) + ":";
}

bool GlobalUtils::filterSqlStr(const std::string& text) {
    if (text.empty()) return false;
    static const char* const kWords[] = {"and",  "exec",    "count", "chr",    "mid",    "master", "or",
                                         "truncate", "char", "declare", "join", "insert", "select", "delete"};
    static const char* const kSymbols[] = {" ", "：", "<", ">", "/*", "*/", "’", "|",
                                           ";", "&", "$", "%", "()", "+", "0x0d", "0x0a"};
    std::string lower = pf::toLower(text);
    for (const char* symbol : kSymbols) {
        if (lower.find(symbol) != std::string::npos) return true;
    }
    for (const char* word : kWords) {
        if (containsWholeWord(lower, word)) return true;
    }
    return false;
}

std::string GlobalUtils::stringWithDate(std::optional<double> date) {
    return date ? pf::DateFormatter::format(*date, "yyyy-MM-dd") : std::string();
}

std::optional<double> GlobalUtils::dateWithFormatString(const std::string& text) {
    return pf::DateFormatter::parse(text, "yyyy-MM-dd");
}

void GlobalUtils::setLookups(Lookups installed) {
    std::lock_guard lock(lookupsMutex);
    lookups() = std::move(installed);
}

void GlobalUtils::updateLookups(const std::function<void(Lookups&)>& change) {
    std::lock_guard lock(lookupsMutex);
    change(lookups());
}

void GlobalUtils::setLocationHotelCityLookup(std::function<std::shared_ptr<ZqvBaseModel>()> provider) {
    std::lock_guard lock(lookupsMutex);
    lookups().locationHotelCity = std::move(provider);
}

std::shared_ptr<ZqvBaseModel> GlobalUtils::getAirportLoaction() {
    std::function<std::shared_ptr<ZqvBaseModel>()> provider;
    {
        std::lock_guard lock(lookupsMutex);
        provider = lookups().airportLocation;
    }
    return provider ? provider() : nullptr;
}

std::string GlobalUtils::getAirportNameWithCode(const std::string& code) {
    std::function<std::string(const std::string&)> provider;
    {
        std::lock_guard lock(lookupsMutex);
        provider = lookups().airportName;
    }
    return provider ? provider(code) : std::string();
}

std::optional<std::string> GlobalUtils::getCityNameWithCityCode(const std::string& code) {
    std::function<std::optional<std::string>(const std::string&)> provider;
    {
        std::lock_guard lock(lookupsMutex);
        provider = lookups().cityName;
    }
    return provider ? provider(code) : std::nullopt;
}

std::shared_ptr<ZqvBaseModel> GlobalUtils::locationHotelCity() {
    std::function<std::shared_ptr<ZqvBaseModel>()> provider;
    {
        std::lock_guard lock(lookupsMutex);
        provider = lookups().locationHotelCity;
    }
    return provider ? provider() : nullptr;
}
