#include "widgets/KeyboardDoneBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace KeyboardDoneBar {

std::shared_ptr<pf::View> make(double width, std::function<void()> done) {
    auto bar = std::make_shared<pf::View>(pf::Rect(0, 0, width, 44));
    bar->backgroundColor = pf::Color::rgb255(247, 247, 247);
    auto button = pf::Button::create();
    button->setFrame(pf::Rect(width - 60, 0, 60, 44));
    button->setTitle("完成", pf::ControlState::Normal);
    button->setTitleColor(pf::Color::systemBlue(), pf::ControlState::Normal);
    button->titleLabel()->setFont(pf::Font::boldSystem(17));
    button->addAction([done = std::move(done)](pf::Control&) { done(); }, pf::ControlEvents::TouchUpInside);
    bar->addSubview(button);
    return bar;
}

}  // namespace KeyboardDoneBar
