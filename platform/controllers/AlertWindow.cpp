#include "platform/controllers/AlertWindow.h"

#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pf {

void AlertWindow::show(const std::shared_ptr<View>& content) {
    if (window_) close();
    window_ = std::make_shared<Window>(Screen::main().bounds());
    window_->windowLevel = kWindowLevelAlert;
    auto dim = std::make_shared<View>(window_->bounds());
    dim->backgroundColor = Color::black().withAlpha(0.4);
    window_->addSubview(dim);
    window_->addSubview(content);
    window_->makeKeyAndVisible();
}

void AlertWindow::close() {
    if (!window_) return;
    auto w = std::move(window_);
    window_.reset();
    w->endEditing(true);
    w->hidden = true;
    if (w->isKeyWindow() || !Window::keyWindow()) {
        auto all = Window::windows();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (*it != w && !(*it)->hidden) {
                (*it)->makeKeyWindow();
                break;
            }
        }
    }
}

std::shared_ptr<Label> AlertWindow::makeTitleLabel(const std::string& text) {
    auto l = std::make_shared<Label>();
    l->setFont(Font::boldSystem(17));
    l->setTextAlignment(TextAlignment::Center);
    l->numberOfLines = 0;
    l->setText(text);
    return l;
}

std::shared_ptr<Label> AlertWindow::makeMessageLabel(const std::string& text) {
    auto l = std::make_shared<Label>();
    l->setFont(Font::system(13));
    l->setTextAlignment(TextAlignment::Center);
    l->numberOfLines = 0;
    l->setText(text);
    return l;
}

std::shared_ptr<Button> AlertWindow::makeButton(const std::string& title, bool bold, bool destructive,
                                                std::function<void()> onTap) {
    auto b = std::make_shared<Button>(ButtonType::System);
    b->setTitle(title, ControlState::Normal);
    b->setTitleColor(destructive ? Color::red() : Color::systemBlue(), ControlState::Normal);
    b->titleLabel()->setFont(bold ? Font::boldSystem(17) : Font::system(17));
    b->addAction([onTap = std::move(onTap)](Control&) { onTap(); }, ControlEvents::TouchUpInside);
    b->setFrame(Rect(0, 0, 100, 44));
    return b;
}

void AlertWindow::stack(View& card, const std::vector<std::shared_ptr<View>>& rows, double width, double inset) {
    double y = inset;
    for (auto& r : rows) {
        double h = r->frame().height();
        if (auto* label = dynamic_cast<Label*>(r.get())) h = label->sizeThatFits(Size{width - 2 * inset, 0}).height;
        r->setFrame(Rect(inset, y, width - 2 * inset, h));
        card.addSubview(r);
        y += h + 8;
    }
    Rect f = card.frame();
    card.setFrame(Rect(f.x(), f.y(), width, y - 8 + inset));
}

}  // namespace pf
