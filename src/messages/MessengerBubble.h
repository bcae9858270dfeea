#pragma once
// MessengerBubble: what a messenger message shows in its bubble and where a tap on it can lead.
//
// - Faces: every "/:v" in the text becomes the ":smile:" of the bundle's face list "EmojiList.json".
// - Styled text: Helvetica 14 + the screen's font step, grey 0x2B2B2B, letter spacing 0.7; the last
//   k characters in red, k by the push type (7 "HYNC" "XSMC" "GRXX"; 6 "GHTX" "WXJF" "WLHJ" "FXHY";
//   5 "WSCJ" "JLXR"; 4 "GHPF" "YDJP" "YDJD" "AAAA"; 3 "QYXX"; else none), or by a redirect keyword
//   in `paramVal` (2 for "game1", "game0", "redirectType:gameStobList",
//   "redirectType:annualBonus"; 4 for "redirectType:scoreList"); a link in the text blue and
//   underlined (the last match of the link pattern).
// - Taps: the bubble takes touches when the record has a push type and is the messenger's
//   (`type` 1), or a redirect keyword, or its text contains "http"; the tappable range is the link
//   when the text contains "http", else the red range.
#include <cstddef>
#include <string>

#include "platform/foundation/Strings.h"
#include "platform/ui/AttributedString.h"

class NotificationDataModel;

namespace MessengerBubble {

inline constexpr const char* kFaceListResource = "EmojiList.json";
inline constexpr const char* kFaceCode = "/:v";
inline constexpr const char* kFaceName = ":smile:";

// The text with every "/:v" replaced by the face.
std::string withFaces(const std::string& text);
// Whether `paramVal` is one of the five redirect keywords.
bool isRedirectKeyword(const std::string& paramVal);
// How many characters at the end of the text are red (0: none).
size_t highlightLength(const NotificationDataModel& record);
// The last link in the text ({NotFound, 0} when there is none).
pf::Range linkRange(const std::string& text);
bool acceptsTouches(const NotificationDataModel& record);
// The range a tap must hit ({NotFound, 0} when there is none).
pf::Range tappableRange(const NotificationDataModel& record);
// The bubble's styled text of the record's (face-replaced) text.
pf::AttributedString styledText(const NotificationDataModel& record);

}  // namespace MessengerBubble
