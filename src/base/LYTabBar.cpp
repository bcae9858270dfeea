#include "core/SharedSelf.h"
#include "base/LYTabBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

std::shared_ptr<LYTabBar> LYTabBar::create(const pf::Rect& frame) { return std::make_shared<LYTabBar>(frame); }

void LYTabBar::addButtonWithImage(const std::string& image, const std::string& selectedImage,
                                  const std::string& title) {
    auto button = pf::Button::create();
    button->setImage(pf::Image::named(image), pf::ControlState::Normal);
    button->setImage(pf::Image::named(selectedImage), pf::ControlState::Selected);
    button->setTitle(title, pf::ControlState::Normal);
    button->setTitleColor(pf::Color::hex(0x666666), pf::ControlState::Normal);
    button->titleLabel()->setFont(pf::Font::system(12));
    std::weak_ptr<LYTabBar> weakSelf = sharedSelf(this);
    std::weak_ptr<pf::Button> weakButton = button;
    button->addAction(
        [weakSelf, weakButton](pf::Control&) {
            auto self = weakSelf.lock();
            auto b = weakButton.lock();
            if (self && b) self->select(b);
        },
        pf::ControlEvents::TouchUpInside);
    addSubview(button);
    buttons_.push_back(button);
    // The first button is selected as it is added, before it gets its tag.
    if (buttons_.size() == 1) select(button);
    button->tag = kFirstTag + long(buttons_.size()) - 1;
    setNeedsLayout();
}

void LYTabBar::select(const std::shared_ptr<pf::Button>& button) {
    if (auto old = selected_.lock()) old->setSelected(false);
    button->setSelected(true);
    selected_ = button;
    if (auto d = delegate_.lock()) d->tabBar(*this, button->tag);
}

void LYTabBar::layoutSubviews() {
    if (buttons_.empty()) return;
    double w = bounds().width() / double(buttons_.size());
    double h = std::max(0.0, bounds().height() - kTopInset);
    for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setFrame(pf::Rect(w * double(i), kTopInset, w, h));
}
