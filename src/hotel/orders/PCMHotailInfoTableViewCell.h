#pragma once
// PCMHotailInfoTableViewCell: the hotel row of the hotel order detail: the hotel's name and
// address, and two buttons: the route (tag 0, "地图导航": sourceLineClick) and the telephone
// (tag 1, "联系酒店": callPhoneClick).
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class Label;
}  // namespace pf

class HotailInfoDelegate {
public:
    virtual ~HotailInfoDelegate() = default;
    virtual void callPhoneClick() {}
    virtual void sourceLineClick() {}
};

class PCMHotailInfoTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kRouteTitle = "地图导航";
    static constexpr const char* kPhoneTitle = "联系酒店";

    static std::shared_ptr<PCMHotailInfoTableViewCell> createHotailInfoTableViewCell();
    PCMHotailInfoTableViewCell();

    void setDelegate(std::weak_ptr<HotailInfoDelegate> d) { delegate_ = std::move(d); }
    // Tag 1 calls, tag 0 routes, any other tag does nothing.
    void routeNavClick(pf::Button& button);

    std::shared_ptr<pf::Label> hotailNameLabel, hotailDesLabel;
    std::shared_ptr<pf::View> line_view;
    std::shared_ptr<pf::Button> routeNavBtn, hotelTelBtn;
    double left_view_width = 0;

    void layoutSubviews() override;
    std::string typeName() const override { return "PCMHotailInfoTableViewCell"; }

private:
    void wire();
    std::weak_ptr<HotailInfoDelegate> delegate_;
};
