#pragma once
// PointsPayModel: what the points payment sheet shows before an order paid wholly with points
// and coupons is created. The setters word the values:
//   roomType "(%@)", inDate "入住：%@", outDate "离店：%@", price "%0.1f" of the text's
//   single-precision float value (Amounts::floatValue: " 300" and "300元" 300.0, "0x10" 0.0);
//   truePayPoints keeps the points and builds truePayPointsString,
//   "应付积分：%@（抵现金%li）" (the integer value of the points ÷ 500, whole division; 0 below
//   zero and past the ceiling, Amounts::integerValue), everything after "应付积分："
//   in (70,191,234) and the bracket in the system font 13 + step.
#include <string>

#include "platform/ui/AttributedString.h"

class PointsPayModel {
public:
    std::string hotelName;
    long nights = 0;
    long rooms = 0;
    std::string payTips;

    void setRoomType(const std::string& value);
    const std::string& roomType() const { return roomType_; }
    void setInDate(const std::string& value) { inDate_ = "入住：" + value; }
    const std::string& inDate() const { return inDate_; }
    void setOutDate(const std::string& value) { outDate_ = "离店：" + value; }
    const std::string& outDate() const { return outDate_; }
    void setPrice(const std::string& value);
    const std::string& price() const { return price_; }
    void setTruePayPoints(const std::string& points);
    const std::string& truePayPoints() const { return truePayPoints_; }
    const pf::AttributedString& truePayPointsString() const { return truePayPointsString_; }

private:
    std::string roomType_, inDate_, outDate_, price_, truePayPoints_;
    pf::AttributedString truePayPointsString_;
};
