#include "community/companions/MateForm.h"

#include <algorithm>

#include "core/Amounts.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"

namespace {

const std::vector<std::string> kQuarters = {"00", "15", "30", "45"};

std::vector<std::string> hoursFrom(int first) {
    std::vector<std::string> hours;
    for (int h = first; h <= 23; ++h) hours.push_back(pf::format("%02d", h));
    return hours;
}

long minuteOf(const std::string& time) {
    return Amounts::leadingInteger(time.substr(std::min(time.find(':') + 1, time.size())));
}

}  // namespace

const std::vector<std::string>& MateForm::types() {
    static const std::vector<std::string> list = {"吃饭", "唱歌", "爬山", "电影", "逛街",
                                                  "跑步", "旅行", "娱乐", "桌游", "其它"};
    return list;
}

const std::vector<std::string>& MateForm::conditions() {
    static const std::vector<std::string> list = {"帅哥", "美女", "小清新", "逗比", "会拍照",
                                                  "80后", "90后", "小鲜肉", "吃货", "有爱心"};
    return list;
}

const std::vector<std::string>& MateForm::fees() {
    static const std::vector<std::string> list = {"免费", "线下AA", "我来买单"};
    return list;
}

MateForm::MateForm(std::string today) : day(std::move(today)), hours_(hoursFrom(0)), minutes_(kQuarters) {}

std::optional<std::string> MateForm::firstFault() {
    if (uploadsInFlight > 0) return "资源加载中，请稍后..";
    if (typeIndex < 0 || typeIndex >= long(types().size())) return "请选择约伴项目！";
    if (ownTypeChosen()) {
        if (ownType.empty()) return "请输入约伴项目！";
        if (pf::utf16Length(ownType) > kOwnTypeLimit) {
            ownType = pf::substringTo(ownType, kOwnTypeLimit);
            return "约伴项目超过6个字！";
        }
    }
    if (fromCity.empty()) return "请填写出发城市！";
    if (day.empty()) return "请填写约伴时间！";
    if (Amounts::leadingInteger(headCount) <= 0) {
        headCount = "1";
        return "约伴人数必须大于0！";
    }
    if (description.empty()) return "请填写详细说明！";
    if (!fee) return "请选择费用说明！";
    return std::nullopt;
}

PCMNWE::NewMate MateForm::toMate(const std::string& memberId) const {
    PCMNWE::NewMate mate;
    mate.memberId = memberId;
    mate.mateType = ownTypeChosen() ? ownType : types()[size_t(typeIndex)];
    mate.meetAddress = meetAddress;
    mate.fromCity = fromCity;
    mate.startTime = day + " " + time;
    mate.feeExplain = fee ? fees()[size_t(*fee)] : std::string();
    mate.tripExplain = description;
    for (long i : conditionIndexes) {
        if (i < 0 || size_t(i) >= conditions().size()) continue;
        if (!mate.mateConditions.empty()) mate.mateConditions += ",";
        mate.mateConditions += conditions()[size_t(i)];
    }
    mate.mateAmount = Amounts::leadingInteger(headCount);
    mate.pictures = pictures;
    return mate;
}

void MateForm::takeReferenceTime(const std::string& serviceTime) {
    pf::DateFormatter reader("yyyy-MM-dd HH:mm:ss");
    reader.setLocale("en_US");
    const auto date = reader.dateFromString(serviceTime);
    // A time that cannot be read is no reference: the form keeps every hour.
    if (!date) return;
    const std::string minuteText = pf::DateFormatter::format(*date, "yyyy-MM-dd HH:mm");
    referenceTime_ = minuteText.substr(minuteText.find(' ') + 1);
    time = firstTimeAfter(time, *referenceTime_);
}

void MateForm::chooseDay(const std::string& chosen, const std::string& today) {
    day = movedDay_ && chosen < *movedDay_ ? *movedDay_ : chosen;
    if (!referenceTime_) return;
    if (chosen == today) {
        time = firstTimeAfter("00:00", *referenceTime_);
    } else {
        hours_ = hoursFrom(6);
        minutes_ = kQuarters;
        time = "06:00";
    }
}

std::string MateForm::firstTimeAfter(const std::string& selected, const std::string& reference) {
    const long h1 = Amounts::leadingInteger(selected);
    const long m1 = minuteOf(selected);
    const long h2 = Amounts::leadingInteger(reference);
    const long m2 = minuteOf(reference);
    if (h1 < h2) {
        keepHoursAfter(m2 >= 45 ? h2 + 1 : h2);
    } else if (h1 == h2) {
        keepMinutesFrom(m1 >= m2 ? m1 : m2 < 15 ? 15 : m2 < 30 ? 30 : m2 < 45 ? 45 : 0);
    } else {
        minutes_ = kQuarters;
    }
    return pf::format("%s:%s", hours_.empty() ? "00" : hours_.front().c_str(),
                      minutes_.empty() ? "00" : minutes_.front().c_str());
}

void MateForm::keepHoursAfter(long hour) {
    if (hour + 6 > 23) {
        hours_ = hoursFrom(0);
        if (!movedDay_) {
            if (const auto date = pf::DateFormatter::parse(day, "yyyy-MM-dd")) {
                day = pf::DateFormatter::format(*date + 86400, "yyyy-MM-dd");
            }
            movedDay_ = day;
        }
        return;
    }
    std::vector<std::string> kept;
    for (const auto& entry : hours_) {
        if (Amounts::leadingInteger(entry) >= hour + 6) kept.push_back(entry);
    }
    hours_ = kept;
}

void MateForm::keepMinutesFrom(long minute) {
    std::vector<std::string> kept;
    for (const auto& entry : minutes_) {
        if (Amounts::leadingInteger(entry) >= minute) kept.push_back(entry);
    }
    minutes_ = kept;
}
