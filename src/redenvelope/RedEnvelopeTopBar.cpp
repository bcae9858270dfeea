#include "redenvelope/RedEnvelopeTopBar.h"

#include "base/BaseViewController.h"
#include "core/SharedSelf.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

std::shared_ptr<pf::View> RedEnvelopeTopBar::make(BaseViewController& screen, const pf::Color& background,
                                                  const pf::Color& titleColour) {
    const double W = pf::Screen::main().bounds().width();
    auto bar = std::make_shared<pf::View>(pf::Rect(0, 0, W, kHeight));
    bar->backgroundColor = background;
    auto title = std::make_shared<pf::Label>(pf::Rect(60, 20, W - 120, 44));
    title->setTextAlignment(pf::TextAlignment::Center);
    title->setFont(pf::Font::boldSystem(18));
    title->setTextColor(titleColour);
    title->setText(screen.title());
    bar->addSubview(title);
    auto back = std::make_shared<pf::Button>(pf::Rect(5, 20, 44, 44));
    back->setImage(pf::Image::named("redEnvelope_back"), pf::ControlState::Normal);
    back->accessibilityLabel = "返回";
    back->addTarget(sharedSelf(&screen), &BaseViewController::backHome, pf::ControlEvents::TouchUpInside);
    bar->addSubview(back);
    return bar;
}
