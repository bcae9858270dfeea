#include "app/demo/DemoFixtures.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "app/demo/DemoCalendar.h"
#include "platform/foundation/Strings.h"

namespace demo {

bool Fixtures::isSafePath(const std::string& path) {
    if (path.empty()) return false;
    for (const auto& segment : pf::components(path, "/")) {
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (unsigned char c : segment) {
            if (!std::isalnum(c) && c != '_' && c != '.' && c != '-') return false;
        }
    }
    return true;
}

std::optional<pf::Value> Fixtures::read(const std::string& path) const {
    if (!isSafePath(path)) return std::nullopt;
    std::ifstream in(folder_ + "/" + path + ".json", std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    auto fixture = pf::Value::parseJson(text.str());
    if (!fixture) return std::nullopt;
    return calendar::moved(std::move(*fixture), calendar::daysSinceFixtures());
}

}  // namespace demo
