#pragma once
// PhoneAreaNumObject: one entry of the calling-code picker, a row of the local table
// country_code (QorvaneDatabase). The field names are kept as the picker knows them.
#include <string>

struct PhoneAreaNumObject {
    std::string contryName_en;  // English name
    std::string contryName_cn;  // simplified Chinese name
    std::string contryNmae_tw;  // traditional Chinese name
    std::string contryCode;     // two-letter country or region code ("CN", "HK")
    std::string phoneNum;       // calling code, decimal digits without "+"
    std::string timeArea;       // standard offset from UTC in hours ("+8")
    std::string pinyin;         // pinyin of contryName_cn, filled by the picker
};
