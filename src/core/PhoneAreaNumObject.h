#pragma once
// PhoneAreaNumObject: one entry of the calling-code picker, a row of the local table
// country_code (QorvaneDatabase). The field names are kept as the picker knows them; the picker
// stores entries as their dictionaries and builds them back from those.
#include "core/ZqvBaseModel.h"

class PhoneAreaNumObject : public ZqvBaseModel {
    QV_FIELDS(PhoneAreaNumObject,
              (Text, contryName_en),  // English name
              (Text, contryName_cn),  // simplified Chinese name
              (Text, contryNmae_tw),  // traditional Chinese name
              (Text, contryCode),     // two-letter country or region code ("CN", "HK")
              (Text, phoneNum),       // calling code, decimal digits without "+"
              (Text, timeArea),       // standard offset from UTC in hours ("+8")
              (Text, pinyin))         // pinyin of contryName_cn, filled by the picker
};
