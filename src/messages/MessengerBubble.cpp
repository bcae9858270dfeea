#include "messages/MessengerBubble.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/DisplayHelpers.h"
#include "core/ProcessValue.h"
#include "messages/NotificationDataModel.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Regex.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

namespace MessengerBubble {

namespace {

constexpr const char* kLinkPattern =
    "(?i)((http[s]{0,1}|ftp)://[a-zA-Z0-9\\.\\-]+\\.([a-zA-Z]{2,4})(:\\d+)?(/[a-zA-Z0-9\\.\\-~!@#$%^&*+?:_/=<>]*)?)|"
    "(www.[a-zA-Z0-9\\.\\-]+\\.([a-zA-Z]{2,4})(:\\d+)?(/[a-zA-Z0-9\\.\\-~!@#$%^&*+?:_/=<>]*)?)";
constexpr double kLetterSpacing = 0.7;

const std::array<std::pair<const char*, size_t>, 14> kHighlightByType{{
    {"HYNC", 7}, {"XSMC", 7}, {"GRXX", 7},
    {"GHTX", 6}, {"WXJF", 6}, {"WLHJ", 6}, {"FXHY", 6},
    {"WSCJ", 5}, {"JLXR", 5},
    {"GHPF", 4}, {"YDJP", 4}, {"YDJD", 4}, {"AAAA", 4},
    {"QYXX", 3},
}};

// The face list of the bundle, read once per bundle.
struct FaceList {
    std::string bundle;
    bool loaded = false;
    std::string smile;
};
ProcessValue<FaceList> faceList;

const std::string& smileFace() {
    FaceList& list = *faceList;
    const std::string bundle = pf::Sandbox::bundlePath();
    if (!list.loaded || list.bundle != bundle) {
        list = FaceList{bundle, true, {}};
        if (auto path = pf::Sandbox::pathForResource(kFaceListResource)) {
            if (auto text = pf::FileManager::readFile(*path)) {
                if (auto faces = pf::Value::parseJson(*text); faces && (*faces)[kFaceName].isString()) {
                    list.smile = (*faces)[kFaceName].asString();
                }
            }
        }
    }
    return list.smile;
}

// The last `count` characters of a text of `length` units.
pf::Range lastCharacters(size_t length, size_t count) {
    if (count == 0) return {pf::Range::NotFound, 0};
    count = std::min(count, length);
    return {length - count, count};
}

}  // namespace

std::string withFaces(const std::string& text) {
    if (!pf::contains(text, kFaceCode)) return text;
    return pf::replaceAll(text, kFaceCode, smileFace());
}

bool isRedirectKeyword(const std::string& paramVal) {
    return paramVal == "game1" || paramVal == "game0" || paramVal == "redirectType:gameStobList" ||
           paramVal == "redirectType:annualBonus" || paramVal == "redirectType:scoreList";
}

size_t highlightLength(const NotificationDataModel& record) {
    if (record.paramVal == "redirectType:scoreList") return 4;
    if (isRedirectKeyword(record.paramVal)) return 2;
    for (const auto& [type, length] : kHighlightByType) {
        if (record.pushType == type) return length;
    }
    return 0;
}

pf::Range linkRange(const std::string& text) {
    auto matches = pf::Regex::searchAll(kLinkPattern, text);
    if (matches.empty()) return {pf::Range::NotFound, 0};
    return matches.back().range;
}

bool acceptsTouches(const NotificationDataModel& record) {
    return (!record.pushType.empty() && record.type == 1) || isRedirectKeyword(record.paramVal) ||
           pf::contains(record.ntfContent, "http");
}

pf::Range tappableRange(const NotificationDataModel& record) {
    if (pf::contains(record.ntfContent, "http")) return linkRange(record.ntfContent);
    return lastCharacters(pf::utf16Length(record.ntfContent), highlightLength(record));
}

pf::AttributedString styledText(const NotificationDataModel& record) {
    pf::TextAttributes base;
    base.font = pf::Font::named("Helvetica", 14 + DisplayHelpers::fontStepForScreen());
    base.foregroundColor = pf::Color::hex(0x2B2B2B);
    base.kern = kLetterSpacing;
    pf::AttributedString styled(record.ntfContent, base);
    if (pf::Range red = lastCharacters(styled.length(), highlightLength(record)); red.found()) {
        styled.addForegroundColor(pf::Color::red(), red);
    }
    if (pf::contains(record.ntfContent, "http")) {
        if (pf::Range link = linkRange(record.ntfContent); link.found()) {
            pf::TextAttributes blue;
            blue.foregroundColor = pf::Color::blue();
            blue.underlineStyle = pf::UnderlineStyle::Single;
            styled.addAttributes(blue, link);
        }
    }
    return styled;
}

}  // namespace MessengerBubble
