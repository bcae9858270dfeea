#include "community/trends/TrendsNavigationView.h"

#include "core/DisplayHelpers.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

std::shared_ptr<TrendsNavigationView> TrendsNavigationView::trendsNavigationView() {
    auto bar = std::make_shared<TrendsNavigationView>();
    bar->newestBtn_->addTarget(bar, &TrendsNavigationView::newestBtnClickAction, pf::ControlEvents::TouchUpInside);
    bar->focusBtn_->addTarget(bar, &TrendsNavigationView::focusBtnClickAction, pf::ControlEvents::TouchUpInside);
    bar->backBtn_->addTarget(bar, &TrendsNavigationView::backBtnClickAction, pf::ControlEvents::TouchUpInside);
    return bar;
}

TrendsNavigationView::TrendsNavigationView() {
    const double w = DisplayHelpers::screenWidth();
    setFrame({0, 20, w, 44});
    backgroundColor = pf::Color::white();
    auto tabButton = [&](const char* title, double x) {
        auto button = pf::Button::create();
        button->setFrame({x, 0, w / 2, 41});
        button->setTitle(title, pf::ControlState::Normal);
        button->setTitleColor(pf::Color::rgb255(153, 153, 153), pf::ControlState::Normal);
        button->setTitleColor(pf::Color::rgb255(250, 66, 105), pf::ControlState::Selected);
        addSubview(button);
        return button;
    };
    newestBtn_ = tabButton("最新", 0);
    newestBtn_->setSelected(true);
    focusBtn_ = tabButton("关注", w / 2);
    backBtn_ = pf::Button::create();
    backBtn_->setFrame({w - 40, 0, 30, 44});
    backBtn_->setImage(pf::Image::named("home_arrow_left"), pf::ControlState::Normal);
    backBtn_->contentHorizontalAlignment = pf::ContentHorizontalAlignment::Right;
    backBtn_->accessibilityLabel = "返回首页";
    addSubview(backBtn_);
    redLineView_ = std::make_shared<pf::View>(pf::Rect(0, 41, w, 3));
    redLineView_->backgroundColor = pf::Color::rgb255(254, 175, 191);
    addSubview(redLineView_);
    redSelectedLineView_ = std::make_shared<pf::View>(pf::Rect(0, 41, w / 2, 3));
    redSelectedLineView_->backgroundColor = pf::Color::rgb255(250, 66, 105);
    addSubview(redSelectedLineView_);
}

void TrendsNavigationView::select(bool newest) {
    newestBtn_->setSelected(newest);
    focusBtn_->setSelected(!newest);
    auto line = redSelectedLineView_;
    const double x = newest ? 0 : redLineView_->frame().width() / 2;
    pf::animate(0.3, [line, x] {
        pf::Rect r = line->frame();
        line->setFrame({x, r.minY(), r.width(), r.height()});
    });
}

void TrendsNavigationView::newestBtnClickAction() {
    if (newestBtn_->isSelected()) return;
    select(true);
    if (newestBtnClick) newestBtnClick();
}

void TrendsNavigationView::focusBtnClickAction() {
    if (focusBtn_->isSelected()) return;
    select(false);
    if (focusBtnClick) focusBtnClick();
}

void TrendsNavigationView::backBtnClickAction() {
    if (backBtnBtnClick) backBtnBtnClick();
}

void TrendsNavigationView::setNewestButtonSelected(bool newest) {
    if (newest) {
        newestBtnClickAction();
    } else {
        focusBtnClickAction();
    }
}
