#include "core/CheckUtils.h"

#include <array>
#include <chrono>

#include "platform/foundation/Regex.h"
#include "platform/foundation/Strings.h"

namespace {

// The three operators' number ranges. Character classes list their members without
// separators ("15[0-27-9]" is 150-152 and 157-159).
const char* const kOperatorPatterns[] = {
    // China Mobile
    "(?:13[4-9]|147|15[0-27-9]|178|18[2-47-8])[0-9]{8}|1705[0-9]{7}",
    // China Unicom
    "(?:13[0-2]|145|15[56]|176|18[56])[0-9]{8}|1709[0-9]{7}",
    // China Telecom
    "(?:133|153|170|177|18[019])[0-9]{8}",
};

const char* const kGeneralMobilePattern = "1(?:3[0-9]|5[0-35-9]|8[0125-9]|70)[0-9]{8}";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isProvinceCode(int code) {
    return (code >= 11 && code <= 15) || (code >= 21 && code <= 23) || (code >= 31 && code <= 37) ||
           (code >= 41 && code <= 46) || (code >= 50 && code <= 54) || (code >= 61 && code <= 65) || code == 71 ||
           code == 81 || code == 82 || code == 91;
}

bool isRealDate(int year, int month, int day) {
    if (year < 1800 || year > 2099 || month < 1 || day < 1) return false;
    return std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                                       std::chrono::day{unsigned(day)}}
        .ok();
}

int number(const std::string& s, size_t from, size_t count) {
    int n = 0;
    for (size_t i = from; i < from + count; ++i) n = n * 10 + (s[i] - '0');
    return n;
}

// The check character of the first 17 digits (ISO 7064 MOD 11-2).
char checkCharacter(const std::string& first17) {
    static constexpr std::array<int, 17> kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static constexpr char kChecks[] = "10X98765432";
    int sum = 0;
    for (size_t i = 0; i < 17; ++i) sum += (first17[i] - '0') * kWeights[i];
    return kChecks[sum % 11];
}

}  // namespace

bool CheckUtils::isValidatePhone(const std::string& text) {
    for (const char* pattern : kOperatorPatterns) {
        if (pf::Regex::matches(pattern, text)) return true;
    }
    return false;
}

bool CheckUtils::isMobileNumber(const std::string& text) {
    return pf::Regex::matches(kGeneralMobilePattern, text) || isValidatePhone(text);
}

bool CheckUtils::isCharOnly(const std::string& text) {
    return pf::Regex::matches("[A-Za-z\\x{4E00}-\\x{9FA5}]+", text);
}

bool CheckUtils::isPermitInputString(const std::string& text) {
    return pf::Regex::matches("[a-zA-Z0-9\\x{4E00}-\\x{9FA5}._-]+", text);
}

bool CheckUtils::isValidateEmail(const std::string& text) {
    return pf::Regex::matches("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}", text);
}

bool CheckUtils::isValidZipcode(const std::string& text) {
    return pf::Regex::matches("[0-9]{6}", text);
}

bool CheckUtils::isPassport(const std::string& text) {
    return pf::Regex::matches("(?=[A-Za-z]*[0-9])[A-Za-z0-9]{5,20}", text);
}

bool CheckUtils::isSoldier(const std::string& text) {
    size_t length = pf::utf16Length(text);
    return length >= 5 && length <= 20;
}

bool CheckUtils::isID(const std::string& text) {
    std::string id = text;
    for (char& c : id) {
        if (c == 'x') c = 'X';
    }
    if (id.size() == 15) {
        for (char c : id) {
            if (!isDigit(c)) return false;
        }
        // The older form: two-digit birth year of the 1900s, no check character.
        id = id.substr(0, 6) + "19" + id.substr(6);
        id += checkCharacter(id);
    } else if (id.size() == 18) {
        for (size_t i = 0; i < 17; ++i) {
            if (!isDigit(id[i])) return false;
        }
        if (!isDigit(id[17]) && id[17] != 'X') return false;
    } else {
        return false;
    }
    if (!isProvinceCode(number(id, 0, 2))) return false;
    if (!isRealDate(number(id, 6, 4), number(id, 10, 2), number(id, 12, 2))) return false;
    return checkCharacter(id) == id[17];
}
