#include "core/QRVEmotion.h"

#include <mutex>

#include "core/ZQCountTextAttachment.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Regex.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Sandbox.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextMetrics.h"

namespace QRVEmotion {
namespace {

constexpr const char* kFaceListResource = "expressionImage_custom.json";
constexpr const char* kFaceNamePattern = "(?i)\\[[a-zA-Z0-9/\\x{4E00}-\\x{9FA5}]+\\]";

struct Cache {
    std::mutex mutex;
    bool loaded = false;
    std::string bundle;  // the bundle the list was read from
    pf::Value faces;
};

Cache& cache() {
    static Cache* c = [] {
        auto* made = new Cache();
        pf::registerReset([made] {
            std::lock_guard<std::mutex> lock(made->mutex);
            made->loaded = false;
            made->faces = pf::Value();
        });
        return made;
    }();
    return *c;
}

}  // namespace

pf::Value faceList() {
    Cache& c = cache();
    std::lock_guard<std::mutex> lock(c.mutex);
    std::string bundle = pf::Sandbox::bundlePath();
    if (!c.loaded || c.bundle != bundle) {
        c.loaded = true;
        c.bundle = bundle;
        c.faces = pf::Value::makeDict();
        if (auto path = pf::Sandbox::pathForResource(kFaceListResource)) {
            if (auto text = pf::FileManager::readFile(*path)) {
                if (auto parsed = pf::Value::parseJson(*text); parsed && parsed->isDict()) c.faces = *parsed;
            }
        }
    }
    return c.faces;
}

pf::AttributedString qrvEmotionString(const std::string& text) {
    pf::AttributedString out = Utility::emotionStrWithString(text);
    out.addFont(pf::Font::system(14), pf::Range{0, out.length()});
    return out;
}

}  // namespace QRVEmotion

namespace Utility {

pf::AttributedString emotionStrWithString(const std::string& text) {
    const pf::Font font = pf::Font::system(14);
    pf::AttributedString out(text);
    pf::Value faces = QRVEmotion::faceList();
    if (!faces.empty()) {
        double side = pf::TextMetrics::current().widthOf("赢", font) + 5;
        auto matches = pf::Regex::searchAll(QRVEmotion::kFaceNamePattern, text);
        // From the last match to the first, so the earlier ranges stay where they are.
        for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
            const pf::Value& imageName = faces[it->text];
            if (!imageName.isString()) continue;
            ZQCountTextAttachment attachment;
            attachment.image = pf::Image::named(imageName.asString());
            attachment.setBounesRect(pf::Rect(0, -5, side, side));
            out.replaceCharacters(it->range, pf::AttributedString::withAttachment(attachment));
        }
    }
    return out;
}

}  // namespace Utility
