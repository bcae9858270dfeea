#pragma once
// HotelPayWithPoints: the sheet shown before an order paid wholly with points (and coupons) is
// created. Over a cover that darkens to black at alpha 0.45 a white card (corner radius 5) zooms
// in (0.35 s): the hotel, "入住：…", "离店：…", "共%li晚", the cancellation text, the points to pay
// and a table: the fee row ("费用明细", the room type, "入住%li晚", "%li间", "¥%@*%li晚") and one
// row "入住人" per guest ("%@:%@" of the certificate's name and number). The pay button runs
// pointsPayClickBlock (the form hides the sheet and asks for the password); the close button
// hides the sheet (0.35 s, then the cover goes with it) and reports nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hotel/detail/PointsPayModel.h"
#include "platform/lists/TableView.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
class Label;
}  // namespace pf
class TravellerModel;

class HotelPayWithPoints : public pf::View, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    static constexpr const char* kPayTitle = "确认支付";
    static constexpr const char* kCloseLabel = "关闭";
    static constexpr double kAnimation = 0.35;

    explicit HotelPayWithPoints(const pf::Rect& frame);
    static std::shared_ptr<HotelPayWithPoints> hotelPayWithPoints(const pf::Rect& frame);

    void setModel(const std::shared_ptr<PointsPayModel>& model);
    const std::shared_ptr<PointsPayModel>& model() const { return model_; }
    void setCheckInPersonArray(const std::vector<std::shared_ptr<TravellerModel>>& guests);
    std::function<void()> pointsPayClickBlock;
    void setPointsPayClickBlock(std::function<void()> block) { pointsPayClickBlock = std::move(block); }

    void showHotelPayPointsViewInView(const std::shared_ptr<pf::View>& view);
    void hiddenHotelPayPointView();
    void closeClick();
    void pointsPayClick();

    const std::shared_ptr<pf::View>& whiteBackground() const { return whiteBackground_; }
    const std::shared_ptr<pf::Label>& truePayPoints() const { return truePayPoints_; }

    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override { return 60; }

    void layoutSubviews() override;
    std::string typeName() const override { return "HotelPayWithPoints"; }

private:
    void wire();

    std::shared_ptr<PointsPayModel> model_;
    std::vector<std::shared_ptr<TravellerModel>> guests_;
    std::weak_ptr<pf::View> coverView_;
    bool hiding_ = false;
    std::shared_ptr<pf::View> whiteBackground_;
    std::shared_ptr<pf::Label> hotelName_, inDate_, outDate_, nights_, payTips_, truePayPoints_;
    std::shared_ptr<pf::TableView> myTableView_;
    std::shared_ptr<pf::Button> pointPayBtn_, closeBtn_;
};
