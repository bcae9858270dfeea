#pragma once
// NewSearchTableCell: the route row of the flight search form: "出发城市" over the departure city
// on the left, "到达城市" over the arrival city on the right (21 and 15 points plus the size
// step), a swap button between them, and under each side a dashed grey line (2 on, 1 off,
// RGB(219,219,219)) from its frame's top-left to its bottom-right corner, (screen width − 25) / 2
// − 20 points wide. Each side is a transparent button named after its caption. The swap moves
// the two city names across in 0.5 s, then tells the delegate. No selection highlight.
#include <memory>
#include <string>

#include "platform/lists/TableView.h"

namespace pf {
class Button;
class Label;
}  // namespace pf

class NewSearchTableCell;

class NewSearchTableCellDelegate {
public:
    virtual ~NewSearchTableCellDelegate() = default;
    virtual void newSearchTableCellOrginBtnOrginCity(NewSearchTableCell& cell, pf::Button& button,
                                                     const std::string& city) = 0;
    virtual void newSearchTableCellArriveBtnArriveCityStr(NewSearchTableCell& cell, pf::Button& button,
                                                          const std::string& city) = 0;
    virtual void newSearchTableCellExchangeClick(NewSearchTableCell& cell) = 0;
};

// A dashed line across its frame, from the top-left to the bottom-right corner.
class DashedLineView : public pf::View {
public:
    using pf::View::View;
    void draw(pf::DrawContext& ctx) const override;
    std::string typeName() const override { return "DashedLineView"; }
};

class NewSearchTableCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "myCell";
    static constexpr const char* kDepartCaption = "出发城市";
    static constexpr const char* kArriveCaption = "到达城市";
    static constexpr const char* kExchangeImage = "flight_exchange";
    static constexpr const char* kExchangeId = "change";
    static constexpr double kSwapDuration = 0.5;

    // A row from the table's reuse queue, or a new one.
    static std::shared_ptr<NewSearchTableCell> newSearchTableCellWithTableView(pf::TableView& tableView);
    static std::shared_ptr<NewSearchTableCell> create();
    NewSearchTableCell();

    // The row's height for the screen's size step.
    static double rowHeight();

    std::weak_ptr<NewSearchTableCellDelegate> delegate;
    std::shared_ptr<pf::Label> orginCity, arriveCity;
    std::shared_ptr<pf::Label> chufa_label, daoda_label;
    std::shared_ptr<DashedLineView> leftimage, rightimage;
    double left_image_width = 0;

    void orginCityBtn(pf::Button& button);
    void arriveCityBtn(pf::Button& button);
    void change();

    void layoutSubviews() override;
    std::string typeName() const override { return "NewSearchTableCell"; }

private:
    void wire();

    std::shared_ptr<pf::Button> orginButton_, arriveButton_, exchangeButton_;
};
