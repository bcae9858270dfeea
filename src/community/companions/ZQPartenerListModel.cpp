#include "community/companions/ZQPartenerListModel.h"

#include "core/DisplayHelpers.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Color.h"

namespace {

pf::Value thumbnailAddressesOf(const pf::Value& addresses) {
    if (!addresses.isArray()) return addresses;
    pf::Value list = pf::Value::makeArray();
    for (const auto& address : addresses.arr()) list.push(pf::Value(DisplayHelpers::thumbnailAddress(address.toString())));
    return list;
}

ThumbnailAddressList& addressList(void* field) { return *static_cast<ThumbnailAddressList*>(field); }
const ThumbnailAddressList& addressList(const void* field) { return *static_cast<const ThumbnailAddressList*>(field); }

}  // namespace

const ZqvFieldType ThumbnailAddressList::qvFieldType{
    [](void* f, const pf::Value& v) { addressList(f) = ThumbnailAddressList(thumbnailAddressesOf(v)); },
    [](void* f, pf::Value&& v) { addressList(f) = ThumbnailAddressList(thumbnailAddressesOf(v)); },
    [](const void* f, bool complete) {
        const pf::Value& list = addressList(f);
        return list.isAbsent() ? zqv_detail::absent(complete) : list;
    },
    [](void* to, const void* from) { addressList(to) = addressList(from); },
};

std::string ZQPartenerListModel::memberName() const {
    if (memberName_.isString()) return memberName_.asString();
    if (!memberMobile.empty()) return DisplayHelpers::maskedMobile(memberMobile);
    return {};
}

std::string ZQPartenerListModel::toCity() const {
    if (!toCity_.isString() && !toCity_.isNumber()) return {};
    return "#想去" + toCity_.toString() + "#";
}

std::string ZQPartenerListModel::createTime() const { return DisplayHelpers::relativeTime(createTime_); }

ZQPartenerListModel::State ZQPartenerListModel::state() const {
    if (isComplete == 1) return State::Completed;
    if (isCancel != 0) return State::Cancelled;
    return State::Ongoing;
}

void ZQPartenerListModel::setPictures(const pf::Value& addresses) {
    pictures = ThumbnailAddressList(thumbnailAddressesOf(addresses));
}

std::string ZQPartenerListModel::headingTitle(const std::string& fromCity, const std::string& startTime) {
    pf::DateFormatter reader("yyyy-MM-dd HH:mm");
    reader.setLocale("en_US");
    const auto start = reader.dateFromString(startTime);
    const std::string day = start ? pf::DateFormatter::format(*start, "MM月dd日") : std::string();
    return "#" + fromCity + " " + day + "求约伴#";
}

pf::AttributedString ZQPartenerListModel::attributedHeading(const std::string& title, const std::string& body) {
    pf::AttributedString line(title + body);
    line.addForegroundColor(pf::Color::rgb255(253, 55, 96), {0, pf::utf16Length(title)});
    pf::ParagraphStyle paragraph;
    paragraph.lineSpacing = 4;
    paragraph.lineBreakMode = pf::LineBreakMode::TruncateTail;
    pf::TextAttributes spaced;
    spaced.paragraphStyle = paragraph;
    line.addAttributes(spaced, {0, line.length()});
    return line;
}
