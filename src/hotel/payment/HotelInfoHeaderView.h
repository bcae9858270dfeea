#pragma once
// HotelInfoHeaderView: the price breakdown above the payment screen's price row: a card (8-point
// margins) whose inner list holds the row "费用明细" (44 high, grey 17-point text over a line)
// and one 30-point row per breakdown line, the title on the left and the amount on the right
// (14-point system font, the amount black). It is 150 high unless told otherwise, never less
// than 100.
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/TableView.h"

class HotelInfoHeaderView : public pf::View, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "费用明细";
    static constexpr double kDefaultHeight = 150;
    static constexpr double kMinimumHeight = 100;

    explicit HotelInfoHeaderView(const pf::Rect& frame);

    double height() const { return height_; }
    void setHeight(double height) { height_ = height < kMinimumHeight ? kMinimumHeight : height; }
    void setTitleArrayM(std::vector<std::string> titles) { titleArrayM_ = std::move(titles); }
    const std::vector<std::string>& titleArrayM() const { return titleArrayM_; }
    void setContentArrayM(std::vector<std::string> contents) { contentArrayM_ = std::move(contents); }
    const std::vector<std::string>& contentArrayM() const { return contentArrayM_; }
    // Builds the inner list once (call after the lines are set).
    void createTableView();
    const std::shared_ptr<pf::TableView>& headerTableView() const { return headerTableView_; }

    long numberOfSectionsInTableView(pf::TableView& tableView) override { return 2; }
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override { return 0; }
    double heightForFooterInSection(pf::TableView& tableView, long section) override { return 0.00000001; }
    std::shared_ptr<pf::View> viewForFooterInSection(pf::TableView& tableView, long section) override;

    std::string typeName() const override { return "HotelInfoHeaderView"; }

private:
    double height_ = kDefaultHeight;
    std::vector<std::string> titleArrayM_;
    std::vector<std::string> contentArrayM_;
    std::shared_ptr<pf::View> containerView_;
    std::shared_ptr<pf::TableView> headerTableView_;
};
