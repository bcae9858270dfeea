#include "orders/OrderViewKit.h"

#include <algorithm>
#include <cmath>

#include "core/DisplayHelpers.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace OrderViewKit {

pf::Font font(double size, bool bold) {
    const double stepped = size + DisplayHelpers::fontStepForScreen();
    return bold ? pf::Font::boldSystem(stepped) : pf::Font::system(stepped);
}

pf::Color rgb(int r, int g, int b) { return pf::Color::rgb255(r, g, b); }

double scaled(double n) { return n * screenWidth() / 320; }

double screenWidth() { return pf::Screen::main().bounds().size.width; }

double screenHeight() { return pf::Screen::main().bounds().size.height; }

double lineHeight(double size) { return pf::TextMetrics::current().lineHeight(font(size)); }

pf::Size measure(const std::string& text, double size, double maxWidth) {
    return pf::TextMetrics::current().measure(text, pf::Font::system(size), maxWidth);
}

std::shared_ptr<pf::Label> label(pf::View* parent, double size, const pf::Color& colour,
                                 bool bold) {
    auto made = std::make_shared<pf::Label>();
    made->setFont(font(size, bold));
    made->setTextColor(colour);
    if (parent) parent->addSubview(made);
    return made;
}

std::string withoutNull(const std::string& text) { return pf::replaceAll(text, "(null)", ""); }

}  // namespace OrderViewKit

void OrderDashedLine::draw(pf::DrawContext& ctx) const {
    const pf::Rect b = bounds();
    const double length = std::hypot(b.width() - 1, b.height() - 1);
    if (length <= 0) return;
    const double dx = (b.width() - 1) / length;
    const double dy = (b.height() - 1) / length;
    const pf::Color grey = pf::Color::rgb255(150, 150, 150);
    // Phase 1: the first dash is one point short.
    for (double t = -1; t < length; t += 4) {
        const double from = std::max(t, 0.0);
        const double to = std::min(t + 2, length);
        if (to > from) ctx.drawLine({1 + dx * from, 1 + dy * from}, {1 + dx * to, 1 + dy * to}, grey, 1);
    }
}
