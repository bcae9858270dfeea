#include "platform/controllers/AlertWindow.h"

#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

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
            if (*it != w && !(*it)->hidden && (*it)->canBecomeKeyWindow()) {
                (*it)->makeKeyWindow();
                break;
            }
        }
    }
}

namespace {

std::shared_ptr<Label> makeCardLabel(const std::string& text, const Font& font) {
    auto l = std::make_shared<Label>();
    l->setFont(font);
    l->setTextAlignment(TextAlignment::Center);
    l->numberOfLines = 0;
    l->setText(text);
    return l;
}

}  // namespace

std::shared_ptr<Label> AlertWindow::makeTitleLabel(const std::string& text) {
    return makeCardLabel(text, Font::boldSystem(17));
}

std::shared_ptr<Label> AlertWindow::makeMessageLabel(const std::string& text) {
    return makeCardLabel(text, Font::system(13));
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

std::shared_ptr<TextField> AlertWindow::makeTextField() {
    // As wide as an alert card (270) less its insets.
    auto f = std::make_shared<TextField>(Rect(0, 0, 238, 30));
    f->borderStyle = TextBorderStyle::Line;
    f->setFont(Font::system(13));
    return f;
}

void AlertWindow::addButtonRows(std::vector<std::shared_ptr<View>>& rows,
                                const std::vector<std::shared_ptr<Button>>& buttons, double width,
                                bool pairSideBySide) {
    if (pairSideBySide && buttons.size() == 2) {
        auto row = std::make_shared<View>(Rect(0, 0, width, 44));
        buttons[0]->setFrame(Rect(0, 0, width / 2, 44));
        buttons[1]->setFrame(Rect(width / 2, 0, width / 2, 44));
        row->addSubview(buttons[0]);
        row->addSubview(buttons[1]);
        rows.push_back(row);
    } else {
        for (auto& b : buttons) rows.push_back(b);
    }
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
