#pragma once
// Colours as red, green, blue and alpha in 0...1.
#include <cstdint>
#include <optional>
#include <string>

namespace pf {

struct Color {
    double r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color&) const = default;

    static Color rgba(double r, double g, double b, double a = 1) { return {r, g, b, a}; }
    static Color rgb255(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
    // 0xRRGGBB
    static Color hex(uint32_t rgb, double a = 1) {
        return rgb255(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF), a);
    }
    // "0xFFFFFF", "#FFFFFF" or "FFFFFF"; nullopt when not a colour.
    static std::optional<Color> fromHexString(const std::string& s);
    static Color white(double w, double a = 1) { return {w, w, w, a}; }

    static Color clear() { return {0, 0, 0, 0}; }
    static Color black() { return {0, 0, 0, 1}; }
    static Color white() { return {1, 1, 1, 1}; }
    static Color red() { return {1, 0, 0, 1}; }
    static Color green() { return {0, 1, 0, 1}; }
    static Color blue() { return {0, 0, 1, 1}; }
    static Color gray() { return {0.5, 0.5, 0.5, 1}; }
    static Color lightGray() { return {2 / 3.0, 2 / 3.0, 2 / 3.0, 1}; }
    static Color darkGray() { return {1 / 3.0, 1 / 3.0, 1 / 3.0, 1}; }
    static Color orange() { return {1, 0.5, 0, 1}; }
    static Color systemBlue() { return {0, 122 / 255.0, 1, 1}; }

    Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    std::string describe() const;  // "#RRGGBB" or "#RRGGBBAA"

    // Relative luminance of the colour (alpha ignored), 0 black … 1 white, as the web's
    // accessibility guidelines define it.
    double luminance() const;
    // This colour laid over `below` with its alpha.
    Color over(const Color& below) const;
};

// Contrast ratio of two opaque colours: 1 (the same) … 21 (black and white). Readable text
// keeps at least 4.5 against what lies behind it.
double contrastRatio(const Color& a, const Color& b);

}  // namespace pf
