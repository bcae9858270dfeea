#include "core/booking/TravellerModel.h"

#include "core/GlobalUtils+Member.h"

TravellerModel::TravellerModel() { memberId = GlobalUtils::getMemberId(); }

pf::Value TravellerModel::formFields() const {
    pf::Value form = pf::Value::makeDict();
    const std::pair<const char*, const std::string*> always[] = {
        {"id", &id},
        {"memberId", &memberId},
        {"fristName", &fristName},
        {"lastName", &lastName},
        {"certType", &certType},
        {"certNo", &certNo},
        {"birthday", &birthday},
        {"birthPlace", &birthPlace},
        {"sex", &sex},
        {"country", &country},
        {"certEndDate", &certEndDate},
        {"phone", &phone},
        {"type", &type},
        {"updateDate", &updateDate},
        {"userName", &userName},
        {"birthPlaceName", &birthPlaceName},
        {"countryName", &countryName},
        {"source", &source},
        {"createDate", &createDate},
        {"integrity", &integrity},
    };
    for (const auto& [key, value] : always) form.set(key, *value);
    // Flags, lists and records are not texts: the form carries them as "".
    form.set("isSelected", "");
    form.set("isInsure", "");
    const std::pair<const char*, const std::string*> whenSet[] = {
        {"passengerType", &passengerType}, {"docIssueLocationName", &docIssueLocationName},
        {"tktno", &tktno},                 {"segindex", &segindex},
        {"mealcode", &mealcode},           {"mealname", &mealname},
    };
    for (const auto& [key, value] : whenSet) {
        if (!value->empty()) form.set(key, *value);
    }
    if (!mealArr.isAbsent()) form.set("mealArr", "");
    if (!mealInfo.isAbsent()) form.set("mealInfo", "");
    return form;
}
