#pragma once
// CheckUtils: the validators of the member's form input. Each answers true or false for the
// whole text (a valid number inside a longer text is not valid).
#include <string>

class CheckUtils {
public:
    // A mainland mobile number of one of the three operators' ranges (11 digits; the
    // "1705"/"1709" virtual-operator ranges included).
    static bool isValidatePhone(const std::string& text);
    // The general mainland pattern 1(3x|5x without 4|8[0125-9]|70) + 8 digits, or an operator range.
    static bool isMobileNumber(const std::string& text);
    // One or more Latin letters and Chinese characters (U+4E00...U+9FA5), nothing else.
    static bool isCharOnly(const std::string& text);
    // One or more Latin letters, digits, Chinese characters, ".", "_" and "-".
    static bool isPermitInputString(const std::string& text);
    static bool isValidateEmail(const std::string& text);
    // Exactly six ASCII digits.
    static bool isValidZipcode(const std::string& text);
    // 5 to 20 Latin letters and digits with at least one digit.
    static bool isPassport(const std::string& text);
    // 5 to 20 characters of any kind.
    static bool isSoldier(const std::string& text);
    // A mainland identity-card number: 18 characters (17 digits and a check character, "X"
    // or "x" allowed only there) or the older 15-digit form; a known province code, a real
    // birth date (years 1800...2099) and, for 18 characters, the ISO 7064 MOD 11-2 check
    // character.
    static bool isID(const std::string& text);
};
