#include "home/AlbumTitleSwitchBtnView.h"

#include "core/SharedSelf.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

void setPictures(pf::Button& button, const std::string& normal, const std::string& highlighted) {
    button.setImage(pf::Image::named(normal), pf::ControlState::Normal);
    if (!highlighted.empty()) button.setImage(pf::Image::named(highlighted), pf::ControlState::Highlighted);
}

}  // namespace

std::shared_ptr<AlbumTitleSwitchBtnView> AlbumTitleSwitchBtnView::create(const pf::Rect& frame) {
    auto view = std::make_shared<AlbumTitleSwitchBtnView>(frame);
    view->wire();
    return view;
}

AlbumTitleSwitchBtnView::AlbumTitleSwitchBtnView(const pf::Rect& frame) : pf::View(frame) {
    left_ = std::make_shared<pf::Button>();
    right_ = std::make_shared<pf::Button>();
    line_ = std::make_shared<pf::View>();
    line_->backgroundColor = pf::Color::rgb255(217, 217, 217);
    addSubview(left_);
    addSubview(line_);
    addSubview(right_);
}

void AlbumTitleSwitchBtnView::wire() {
    auto self = sharedSelf(this);
    left_->addTarget(self, &AlbumTitleSwitchBtnView::leftTapped, pf::ControlEvents::TouchUpInside);
    right_->addTarget(self, &AlbumTitleSwitchBtnView::rightTapped, pf::ControlEvents::TouchUpInside);
}

void AlbumTitleSwitchBtnView::layoutSubviews() {
    const double w = bounds().width(), h = bounds().height();
    left_->setFrame({0, 0, w / 2, h});
    line_->setFrame({w / 2 - 0.25, h / 4, 0.5, h / 2});
    right_->setFrame({w / 2, 0, w / 2, h});
}

void AlbumTitleSwitchBtnView::setLeftBtnImageWithNormal(const std::string& normal, const std::string& highlighted) {
    setPictures(*left_, normal, highlighted);
}

void AlbumTitleSwitchBtnView::setRightBtnImageWithNormal(const std::string& normal, const std::string& highlighted) {
    setPictures(*right_, normal, highlighted);
}

void AlbumTitleSwitchBtnView::leftTapped() {
    if (auto d = delegate_.lock()) d->albumTitleSwitchWithLeftBtn(*this, *left_);
}

void AlbumTitleSwitchBtnView::rightTapped() {
    if (auto d = delegate_.lock()) d->albumTitleSwitchWithRightBtn(*this, *right_);
}
