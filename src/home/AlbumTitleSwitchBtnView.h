#pragma once
// AlbumTitleSwitchBtnView: a pair of picture buttons with a thin line between them (the
// background picker's right bar item: delete on the left, confirm on the right). A tap on a
// button tells the delegate (held weakly) which one; without a delegate taps do nothing.
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class Button;
}
class AlbumTitleSwitchBtnView;

class AlbumTitleSwitchBtnViewDelegate {
public:
    virtual ~AlbumTitleSwitchBtnViewDelegate() = default;
    virtual void albumTitleSwitchWithLeftBtn(AlbumTitleSwitchBtnView& view, pf::Button& leftBtn) {}
    virtual void albumTitleSwitchWithRightBtn(AlbumTitleSwitchBtnView& view, pf::Button& rightBtn) {}
};

class AlbumTitleSwitchBtnView : public pf::View {
public:
    static constexpr double kWidth = 60;
    static constexpr double kHeight = 31;

    static std::shared_ptr<AlbumTitleSwitchBtnView> create(const pf::Rect& frame = {0, 0, kWidth, kHeight});
    explicit AlbumTitleSwitchBtnView(const pf::Rect& frame);

    // Button pictures by name: the normal state, and the highlighted one when a second name is given.
    void setLeftBtnImageWithNormal(const std::string& normal, const std::string& highlighted = "");
    void setRightBtnImageWithNormal(const std::string& normal, const std::string& highlighted = "");
    void setDelegate(std::weak_ptr<AlbumTitleSwitchBtnViewDelegate> delegate) { delegate_ = std::move(delegate); }

    void layoutSubviews() override;
    std::string typeName() const override { return "AlbumTitleSwitchBtnView"; }

private:
    void wire();
    void leftTapped();
    void rightTapped();

    std::shared_ptr<pf::Button> left_, right_;
    std::shared_ptr<pf::View> line_;
    std::weak_ptr<AlbumTitleSwitchBtnViewDelegate> delegate_;
};
