#pragma once
// SDHomeGridViewListItemView: one company of the group-company grid: a white tile whose button
// shows the company's logo (an "http:" address loaded from the web, else a resource picture) over
// its name (`subTitle`, grey, 10 points), the delete badge "Home_delete_icon" (20 × 20, 10
// points from the top and right edges, hidden at first), and a long press. It reports its button
// tap, its badge tap and its long press through blocks.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/View.h"

namespace pf {
class GestureRecognizer;
class LongPressGestureRecognizer;
}  // namespace pf
class CompanyModel;
class SDHomeGridViewListItemView;

// The button places its picture at (0.15 w, 0.15 w), 0.7 w square, and its title across the
// bottom fifth (w, h: its own width and height).
class SDHomeGridViewListItemViewButton : public pf::Button {
public:
    pf::Rect titleRectForContentRect(const pf::Rect& contentRect) const override;
    pf::Rect imageRectForContentRect(const pf::Rect& contentRect) const override;
    std::string typeName() const override { return "SDHomeGridViewListItemViewButton"; }
};

class SDHomeGridViewListItemView : public pf::View {
public:
    using LongPressBlock = std::function<void(pf::GestureRecognizer& recognizer)>;
    using ItemBlock = std::function<void(SDHomeGridViewListItemView& item)>;
    static constexpr const char* kDeleteBadge = "Home_delete_icon";

    static std::shared_ptr<SDHomeGridViewListItemView> create(std::shared_ptr<CompanyModel> itemModel);
    explicit SDHomeGridViewListItemView(std::shared_ptr<CompanyModel> itemModel);

    const std::shared_ptr<SDHomeGridViewListItemViewButton>& button() const { return button_; }
    const std::shared_ptr<pf::Button>& iconView() const { return iconView_; }
    bool hidenIcon() const { return hidenIcon_; }
    // Hides or shows the delete badge.
    void setHidenIcon(bool hidden);

    LongPressBlock itemLongPressedOperationBlock;
    ItemBlock buttonClickedOperationBlock;
    ItemBlock iconViewClickedOperationBlock;

    void layoutSubviews() override;
    std::string typeName() const override { return "SDHomeGridViewListItemView"; }

private:
    void wire();

    std::shared_ptr<CompanyModel> itemModel_;
    std::shared_ptr<SDHomeGridViewListItemViewButton> button_;
    std::shared_ptr<pf::Button> iconView_;
    bool hidenIcon_ = true;
};
