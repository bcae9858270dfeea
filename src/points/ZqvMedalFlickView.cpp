#include "points/ZqvMedalFlickView.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

namespace {

std::shared_ptr<pf::Label> cardLabel(const pf::Rect& frame, const std::string& text, double size, const pf::Color& color) {
    auto label = std::make_shared<pf::Label>(frame);
    label->setText(text);
    label->setFont(pf::Font::system(size + DisplayHelpers::fontStepForScreen()));
    label->setTextColor(color);
    label->setTextAlignment(pf::TextAlignment::Center);
    return label;
}

}  // namespace

std::shared_ptr<ZqvMedalFlickView> ZqvMedalFlickView::create(const ZqvMedalModel& model) {
    auto view = std::make_shared<ZqvMedalFlickView>(model);
    view->setUp();
    return view;
}

ZqvMedalFlickView::ZqvMedalFlickView(ZqvMedalModel model)
    : pf::View(pf::Screen::main().bounds()), model_(std::move(model)) {}

void ZqvMedalFlickView::setUp() {
    backgroundColor = pf::Color::rgb255(109, 109, 109, 0.5);
    const pf::Size screen = pf::Screen::main().bounds().size;
    const double r = screen.width / 320;
    const double w = screen.width - 100;
    const double h = w * 1.25;
    auto card = std::make_shared<pf::View>(pf::Rect(50, (screen.height - h) / 2, w, h));
    card->backgroundColor = pf::Color::white();
    card->layer().cornerRadius = 5;
    card->layer().masksToBounds = true;
    addSubview(card);
    const pf::Color grey = pf::Color::rgb255(128, 128, 128);
    card->addSubview(cardLabel(pf::Rect(40, 20, w - 80, 30 * r), model_.title, 22, pf::Color::black()));
    card->addSubview(cardLabel(pf::Rect(10, 30 * r + 20, w - 20, 20 * r), model_.subheadingTitle, 14, grey));
    auto art = std::make_shared<pf::ImageView>(pf::Rect((w - 100 * r) / 2, h / 2 - 50 * r - 5, 100 * r, 100 * r));
    art->setImage(pf::Image::named(model_.iconImage));
    card->addSubview(art);
    card->addSubview(cardLabel(pf::Rect(0, h - 30 - 50 * r, w, 20 * r), model_.contentTitle, 14, grey));
    auto self = sharedSelf(this);
    auto go = std::make_shared<pf::Button>(pf::Rect(20, h - 30 * r - 20, w - 40, 30 * r));
    go->setBackgroundImage(pf::Image::named("register_enable"), pf::ControlState::Normal);
    go->setTitle(model_.buttonTitle, pf::ControlState::Normal);
    go->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    go->titleLabel()->setFont(pf::Font::system(18 + DisplayHelpers::fontStepForScreen()));
    go->accessibilityIdentifier = kGoId;
    go->addTarget(self, &ZqvMedalFlickView::dismissView, pf::ControlEvents::TouchUpInside);
    card->addSubview(go);
    auto close = std::make_shared<pf::Button>(pf::Rect(w - 40, 0, 40, 40));
    close->setImage(pf::Image::named("guanbi"), pf::ControlState::Normal);
    close->accessibilityLabel = "关闭";
    close->addTarget(self, &ZqvMedalFlickView::hideSelfView, pf::ControlEvents::TouchUpInside);
    card->addSubview(close);
}

void ZqvMedalFlickView::showView() {
    if (auto window = pf::Window::keyWindow()) {
        setFrame(window->bounds());
        window->addSubview(sharedSelf(this));
    }
}

void ZqvMedalFlickView::dismissView() {
    auto self = sharedSelf(this);
    if (clickToNextController) clickToNextController(model_.title);
    removeFromSuperview();
}

void ZqvMedalFlickView::hideSelfView() { removeFromSuperview(); }
