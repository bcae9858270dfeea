#include "redenvelope/RedEnvelopeLabels.h"

#include "core/DisplayHelpers.h"
#include "platform/ui/Label.h"

std::shared_ptr<pf::Label> RedEnvelopeLabels::add(pf::View& parent, double baseSize, const pf::Color& colour) {
    auto made = std::make_shared<pf::Label>();
    made->setFont(pf::Font::system(baseSize + DisplayHelpers::screenFontStep()));
    made->setTextColor(colour);
    parent.addSubview(made);
    return made;
}
