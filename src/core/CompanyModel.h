#pragma once
// CompanyModel: one company of the tourism group in the company directory. The field names
// are also the keys of the default company list and the columns of the local table
// company_custom (QorvaneDatabase).
#include <string>

struct CompanyModel {
    std::string subTitle;   // name shown under the logo
    std::string icon;       // logo address ("http:...") or resource image name
    std::string intro;      // short introduction
    std::string introDesc;  // description shown on the company card
    std::string isCustom;   // flag text, stored with the entry
    std::string typeCode;   // company type code
    std::string tel;        // contact number

    bool operator==(const CompanyModel&) const = default;
};
