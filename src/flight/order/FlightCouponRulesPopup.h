#pragma once
// FlightCouponRulesPopup: the rules of a coupon of the flight order form ("红包使用规则" for a red
// envelope, kind 3, "代金券使用规则" otherwise): a pale cover and a white list over the key window,
// closed by "我知道了". While it is up the form's view and navigation bar take no touches, and a
// second request shows nothing.
#include <memory>

#include "platform/lists/TableView.h"

namespace pf {
class Label;
class ViewController;
}  // namespace pf

class FlightCouponRulesPopup : public pf::TableViewDataSource,
                               public pf::TableViewDelegate,
                               public std::enable_shared_from_this<FlightCouponRulesPopup> {
public:
    explicit FlightCouponRulesPopup(std::weak_ptr<pf::ViewController> screen) : screen_(std::move(screen)) {}

    void show(int kind);
    // "我知道了".
    void close();

    long numberOfRowsInSection(pf::TableView& table, long section) override { return 1; }
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& table, const pf::IndexPath& path) override;
    double heightForRowAtIndexPath(pf::TableView& table, const pf::IndexPath& path) override { return 140; }
    double heightForHeaderInSection(pf::TableView& table, long section) override { return 0; }
    void didSelectRowAtIndexPath(pf::TableView& table, const pf::IndexPath& path) override;
    void willDisplayCell(pf::TableView& table, pf::TableViewCell& cell, const pf::IndexPath& path) override;

private:
    // The interaction of the screen's view and bar.
    void screenTouchable(bool on);

    std::weak_ptr<pf::ViewController> screen_;
    std::shared_ptr<pf::Label> shelter_;
    std::shared_ptr<pf::TableView> list_;
};
