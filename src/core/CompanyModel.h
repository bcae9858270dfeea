#pragma once
// CompanyModel: one company of the tourism group in the company directory, filled by key from
// the default company list. The field names are also the columns of the local table
// company_custom (QorvaneDatabase). Every field is text.
#include "core/ZqvBaseModel.h"

class CompanyModel : public ZqvBaseModel {
    QV_FIELDS(CompanyModel,
              (Text, subTitle),   // name shown under the logo
              (Text, icon),       // logo address ("http:...") or resource image name
              (Text, intro),      // short introduction
              (Text, introDesc),  // description shown on the company card
              (Text, isCustom),   // flag text, stored with the entry
              (Text, typeCode),   // company type code: decides the card's button
              (Text, tel))        // contact number
public:
    // Equal when every field is.
    bool operator==(const CompanyModel& other) const { return toDictionary() == other.toDictionary(); }
};
