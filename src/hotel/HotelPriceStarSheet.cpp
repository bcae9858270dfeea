#include "hotel/HotelPriceStarSheet.h"

#include "core/DisplayHelpers.h"
#include "hotel/HotelMainPriceOrStarView.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"

std::shared_ptr<HotelPriceStarSheet> HotelPriceStarSheet::show(
    bool haveDistance, const pf::Value& preset, std::weak_ptr<HotelMainPriceOrStarViewDelegate> delegate,
    double height) {
    auto window = pf::Window::keyWindow();
    if (!window) return nullptr;
    const pf::Size screen = pf::Screen::main().bounds().size;
    auto sheet = std::make_shared<HotelPriceStarSheet>();
    auto dim = std::make_shared<pf::Button>(pf::Rect(0, 0, screen.width, screen.height));
    dim->backgroundColor = pf::Color::rgb255(100, 100, 100, 0.5);
    dim->alpha = 0;
    dim->accessibilityIdentifier = kDimId;
    dim->accessibilityLabel = "关闭";
    std::weak_ptr<HotelPriceStarSheet> weak = sheet;
    dim->addAction(
        [weak](pf::Control&) {
            if (auto s = weak.lock()) s->close();
        },
        pf::ControlEvents::TouchUpInside);
    auto picker = HotelMainPriceOrStarView::hotelMainPriceOrStarView();
    picker->haveDistance = haveDistance;
    picker->backgroundColor = pf::Color::rgb255(235, 235, 235);
    if (!DisplayHelpers::isEmptyValue(preset)) picker->dictionary = preset;
    picker->initSubViews();
    picker->delegate = std::move(delegate);
    const double rise = height > 0 ? height : picker->frame().height();
    picker->setFrame(pf::Rect(0, screen.height, screen.width, rise));
    dim->addSubview(picker);
    window->addSubview(dim);
    sheet->dim_ = dim;
    sheet->picker_ = picker;
    sheet->open_ = true;
    pf::animate(kSeconds, [dim, picker, rise] {
        pf::Rect f = picker->frame();
        f.origin.y -= rise;
        picker->setFrame(f);
        dim->alpha = 1;
    });
    return sheet;
}

void HotelPriceStarSheet::close() {
    if (!open_) return;
    open_ = false;
    auto dim = dim_;
    auto picker = picker_;
    const double bottom = pf::Screen::main().bounds().size.height;
    pf::animate(
        kSeconds,
        [dim, picker, bottom] {
            pf::Rect f = picker->frame();
            f.origin.y = bottom;
            picker->setFrame(f);
            dim->alpha = 0;
        },
        [dim, picker](bool) {
            picker->removeFromSuperview();
            dim->removeFromSuperview();
        });
}
