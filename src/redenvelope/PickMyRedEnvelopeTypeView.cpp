#include "redenvelope/PickMyRedEnvelopeTypeView.h"

#include "core/ImageCommon.h"
#include "core/SharedSelf.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/TapGestureRecognizer.h"

PickMyRedEnvelopeTypeView::PickMyRedEnvelopeTypeView() = default;

std::shared_ptr<PickMyRedEnvelopeTypeView> PickMyRedEnvelopeTypeView::create() {
    auto sheet = std::make_shared<PickMyRedEnvelopeTypeView>();
    sheet->setupSubviews();
    return sheet;
}

void PickMyRedEnvelopeTypeView::setupSubviews() {
    const pf::Rect screen = pf::Screen::main().bounds();
    backgroundColor = pf::Color::white().withAlpha(0);
    accessibilityIdentifier = typeName();
    std::weak_ptr<PickMyRedEnvelopeTypeView> weak = sharedSelf(this);
    addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->hideWithAnimation(true);
    }));
    bottomView_ = std::make_shared<pf::View>(pf::Rect(0, screen.height(), screen.width(), kBottomHeight));
    bottomView_->backgroundColor = pf::Color::white().withAlpha(0);
    addSubview(bottomView_);
    struct Row {
        std::shared_ptr<pf::Button>* button;
        double y;
        const char* title;
        unsigned long index;
    };
    const Row rows[] = {{&sendedRedEnvelopeButton_, 0, "我发出的红包", 2},
                        {&receivedRedEnvelopeButton_, kBottomHeight - 100 - 6, "我收到的红包", 1},
                        {&cancelButton_, kBottomHeight - 50, "取消", 0}};
    for (const Row& row : rows) {
        auto button = std::make_shared<pf::Button>(pf::Rect(0, row.y, screen.width(), 50));
        button->backgroundColor = pf::Color::rgb255(247, 214, 221);
        button->setBackgroundImage(ImageCommon::imageWithColor(pf::Color::rgb255(255, 179, 194)),
                                   pf::ControlState::Highlighted);
        button->setTitle(row.title, pf::ControlState::Normal);
        button->setTitleColor(pf::Color::rgb255(77, 77, 77), pf::ControlState::Normal);
        const unsigned long index = row.index;
        button->addAction([weak, index](pf::Control&) {
            auto s = weak.lock();
            if (!s) return;
            // "取消" reports first; a list is opened while the sheet slides out.
            if (index == 0) {
                s->didTapButtonAtIndex(0);
                s->hideWithAnimation(true);
            } else {
                s->hideWithAnimation(true);
                s->didTapButtonAtIndex(index);
            }
        }, pf::ControlEvents::TouchUpInside);
        bottomView_->addSubview(button);
        *row.button = button;
    }
}

void PickMyRedEnvelopeTypeView::showOnView(const std::shared_ptr<pf::View>& view, bool animated) {
    if (!view) return;
    setFrame(view->bounds());
    view->addSubview(sharedSelf(this));
    const double width = pf::Screen::main().bounds().width();
    const double top = view->bounds().height() - kBottomHeight;
    auto self = sharedSelf(this);
    auto end = [self, top, width] {
        self->backgroundColor = pf::Color::black().withAlpha(0.5);
        self->bottomView_->setFrame(pf::Rect(0, top, width, kBottomHeight));
    };
    if (animated) pf::animate(0.25, end, [](bool) {});
    else end();
}

void PickMyRedEnvelopeTypeView::hideWithAnimation(bool animated) {
    auto self = sharedSelf(this);
    auto end = [self] {
        self->backgroundColor = pf::Color::gray().withAlpha(0);
        pf::Rect frame = self->bottomView_->frame();
        self->bottomView_->setFrame(pf::Rect(frame.minX(), self->bounds().height(), frame.width(), frame.height()));
    };
    if (!animated) {
        end();
        removeFromSuperview();
        return;
    }
    pf::animate(0.25, end, [self](bool) { self->removeFromSuperview(); });
}

void PickMyRedEnvelopeTypeView::didTapButtonAtIndex(unsigned long index) {
    if (didTapButtonAtIndex_) didTapButtonAtIndex_(index);
}
