#include "platform/foundation/Archive.h"

#include "platform/foundation/FileManager.h"

namespace pf {

// {"archive": <type>, "version": <n>, "root": <value>}

bool Archive::write(const std::string& path, const std::string& type, int version, const Value& root) {
    Value file = Value::makeDict({{"archive", Value(type)}, {"version", Value(version)}, {"root", root}});
    return FileManager::writeFile(path, file.toJson());
}

std::optional<Value> Archive::read(const std::string& path, const std::string& type, int version) {
    auto text = FileManager::readFile(path);
    if (!text) return std::nullopt;
    auto file = Value::parseJson(*text);
    if (!file || !file->isDict()) return std::nullopt;
    const Value& t = (*file)["archive"];
    const Value& v = (*file)["version"];
    if (!t.isString() || t.asString() != type || !v.isInt() || v.toInt() != version) return std::nullopt;
    if (!file->has("root")) return std::nullopt;
    return (*file)["root"];
}

bool Archive::remove(const std::string& path) { return FileManager::removeItem(path); }

}  // namespace pf
