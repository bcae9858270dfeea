#pragma once
// Faces (emotions) in texts. A face travels as its face name, a text in square brackets of
// letters, digits, "/" and Chinese characters ("[微笑]"); the application's face list, the
// resource "expressionImage_custom.json" (a JSON dictionary face name → image name), says
// which names are faces and which picture each shows.
#include <string>

#include "platform/foundation/Value.h"
#include "platform/ui/AttributedString.h"

namespace QRVEmotion {

// The text in the 14-point system font in which every face name of the face list becomes an
// inline picture of that face: square, as wide as "赢" in that font plus 5 points, lowered by 5
// points. Other bracketed texts and everything else stay as they are.
pf::AttributedString qrvEmotionString(const std::string& text);

// The face list (empty when the bundle has none).
pf::Value faceList();

}  // namespace QRVEmotion

namespace Utility {

// emotionStrWithString: the text with every face name of the face list replaced by its picture,
// sized as qrvEmotionString's, and no font of its own (the view showing it gives the font).
pf::AttributedString emotionStrWithString(const std::string& text);

}  // namespace Utility
