#pragma once
// ZQTrendHeaderView: the head of a member's posts page: the cover picture (W × 2 / 3 high,
// stretched by a pull), the round avatar in its frame, the name and, when there are new trend
// messages, the strip (avatar of the newest sender and "%li条新消息"; a tap runs tipClick).
#include <functional>
#include <memory>

#include "platform/ui/View.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf

class ZQTrendHeaderView : public pf::View {
public:
    static std::shared_ptr<ZQTrendHeaderView> zQTrendHeaderView(const pf::Rect& frame);
    explicit ZQTrendHeaderView(const pf::Rect& frame);

    // The cover's height.
    void setHeaderImageViewHeight(double height);

    const std::shared_ptr<pf::ImageView>& headerImageView() const { return headerImageView_; }
    const std::shared_ptr<pf::ImageView>& icon() const { return icon_; }
    const std::shared_ptr<pf::Label>& memberName() const { return memberName_; }
    const std::shared_ptr<pf::Button>& tipView() const { return tipView_; }
    const std::shared_ptr<pf::ImageView>& tipIcon() const { return tipIcon_; }
    const std::shared_ptr<pf::Label>& tipContent() const { return tipContent_; }
    std::function<void()> tipClick;

    void layoutSubviews() override;
    std::string typeName() const override { return "ZQTrendHeaderView"; }

private:
    void tipViewClick();

    double headerImageViewHeight_ = 0;
    std::shared_ptr<pf::ImageView> headerImageView_;
    std::shared_ptr<pf::View> iconBack_;
    std::shared_ptr<pf::ImageView> icon_;
    std::shared_ptr<pf::Label> memberName_;
    std::shared_ptr<pf::Button> tipView_;
    std::shared_ptr<pf::ImageView> tipIcon_;
    std::shared_ptr<pf::Label> tipContent_;
};
