#pragma once
// Nationality: a row of the local nationality table (QorvaneDatabase). Every field is text.
#include <string>

struct Nationality {
    std::string _id;
    std::string nationality;  // two-letter code ("CN")
    std::string cName;        // Chinese name
    std::string eName;        // English name
    std::string pyHead;       // first letter of the pinyin of cName
    std::string nationCode;   // three-letter code as in passports ("CHN")
    std::string priority;     // sort key: the same as pyHead
};
