#pragma once
// A font: family name, point size and weight. The system font is "System".
#include <string>

namespace pf {

struct Font {
    std::string name = "System";
    double size = 17;
    bool bold = false;
    bool operator==(const Font&) const = default;

    static Font system(double size) { return {"System", size, false}; }
    static Font boldSystem(double size) { return {"System", size, true}; }
    static Font named(const std::string& name, double size) {
        bool b = name.find("Bold") != std::string::npos || name.find("Medium") != std::string::npos;
        return {name, size, b};
    }
};

}  // namespace pf
