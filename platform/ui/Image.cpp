// Named images from the bundle's catalogue, colour images and stretchable copies.
// (Decoding and encoding live in ImageCodec.cpp.)
#include <map>
#include <set>
#include <mutex>

#include "platform/foundation/FileManager.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/Value.h"
#include "platform/ui/Image.h"

namespace pf {
namespace {

struct Catalogue {
    std::string loadedFrom;  // catalogue path read last; reloaded when the bundle moves
    bool loaded = false;
    std::map<std::string, Size> sizes;
    std::map<std::string, double> scales;
    std::map<std::string, std::string> shows;
    std::set<std::string> plain;
    std::map<std::string, Color> tones;
    std::map<std::string, std::shared_ptr<Image>> images;  // one instance per name, as the phone caches

    void load() {
        std::string path = FileManager::join(FileManager::join(Sandbox::bundlePath(), "images"), "catalog.json");
        if (loaded && path == loadedFrom) return;
        loaded = true;
        loadedFrom = path;
        sizes.clear();
        scales.clear();
        shows.clear();
        plain.clear();
        tones.clear();
        images.clear();
        if (Sandbox::bundlePath().empty()) return;
        auto text = FileManager::readFile(path);
        if (!text) return;
        auto parsed = Value::parseJson(*text);
        if (!parsed) return;
        for (const auto& [name, entry] : parsed->dict()) {
            if (!entry.isDict()) continue;
            auto num = [&](const char* key, double fallback) {
                const Value& n = entry[key];
                return n.isInt() || n.isDouble() ? n.toDouble() : fallback;
            };
            sizes[name] = {num("w", 0), num("h", 0)};
            scales[name] = num("scale", 1);
            if (const Value& shown = entry["shows"]; shown.isString()) shows[name] = shown.asString();
            if (const Value& isPlain = entry["plain"]; isPlain.isBool() && isPlain.toBool()) plain.insert(name);
            if (const Value& tone = entry["tone"]; tone.isString() && plain.count(name) > 0) {
                if (auto colour = Color::fromHexString(tone.asString())) tones[name] = *colour;
            }
        }
    }
};

Catalogue& catalogue() {
    static Catalogue* c = [] {
        auto* cat = new Catalogue();
        registerReset([cat] { *cat = Catalogue(); });
        return cat;
    }();
    return *c;
}

}  // namespace

std::shared_ptr<Image> Image::named(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& cat = catalogue();
    cat.load();
    auto find = [&](const std::string& n) -> std::shared_ptr<Image> {
        if (auto it = cat.images.find(n); it != cat.images.end()) return it->second;
        auto it = cat.sizes.find(n);
        if (it == cat.sizes.end()) return nullptr;
        auto img = std::make_shared<Image>(n, it->second, cat.scales[n]);
        if (auto shown = cat.shows.find(n); shown != cat.shows.end()) img->shows_ = shown->second;
        img->plain_ = cat.plain.count(n) > 0;
        if (auto tone = cat.tones.find(n); tone != cat.tones.end()) img->tone_ = tone->second;
        cat.images[n] = img;
        return img;
    };
    if (auto img = find(name)) return img;
    // "icon.png" and "icon@2x" name the catalogue's "icon".
    std::string base = name;
    std::string ext = FileManager::pathExtension(base);
    if (ext == "png" || ext == "jpg" || ext == "jpeg") base = base.substr(0, base.size() - ext.size() - 1);
    for (const char* suffix : {"@2x", "@3x"}) {
        if (hasSuffix(base, suffix)) base = base.substr(0, base.size() - 3);
    }
    return base == name ? nullptr : find(base);
}

std::shared_ptr<Image> Image::withColor(const Color& color, Size size) {
    auto img = std::make_shared<Image>("", size, 1);
    img->color_ = color;
    img->isColor_ = true;
    return img;
}

std::shared_ptr<Image> Image::resizable(const EdgeInsets& caps) const {
    auto img = std::make_shared<Image>(*this);
    img->caps_ = caps;
    return img;
}

}  // namespace pf
