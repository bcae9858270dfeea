#include "platform/foundation/Archive.h"

#include "platform/foundation/FileManager.h"
#include "platform/foundation/InputLimits.h"

namespace pf {

// {"archive": <type>, "version": <n>, "root": <value>}

bool Archive::write(const std::string& path, const std::string& type, int version, const Value& root) {
    Value file = Value::makeDict({{"archive", Value(type)}, {"version", Value(version)}, {"root", root}});
    // A file that could not be read back is not written.
    const InputLimits limits = InputLimits::current();
    if (file.depth() > limits.jsonDepth) return false;
    const std::string text = file.toJson();
    if (text.size() > limits.homeFileBytes) return false;
    return FileManager::writeFile(path, text);
}

std::optional<Value> Archive::read(const std::string& path, const std::string& type, int version) {
    auto text = FileManager::readOwnFile(path, InputLimits::current().homeFileBytes);
    if (!text) return std::nullopt;
    auto file = Value::parseJson(*text);
    if (!file || !file->isDict()) return std::nullopt;
    const Value& t = (*file)["archive"];
    const Value& v = (*file)["version"];
    if (!t.isString() || t.asString() != type || !v.isInt() || v.toInt() != version) return std::nullopt;
    if (!file->has("root")) return std::nullopt;
    return (*file)["root"];
}


}  // namespace pf
