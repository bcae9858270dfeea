#pragma once
// NewFlightPriceDetail: the price breakdown that slides up over a booking or order screen: a
// plain list of lines, each a title on the left and an amount text on the right in red
// (255, 55, 96). It knows nothing of prices: its owner hands it the two lists of texts (line i
// is titleArray[i] with contentArray[i]; the amounts give the number of lines) and sets its
// frame. Rows are 44 points high and cannot be selected. With isConfirmOrderVc (the flight
// payment page) the first four characters of the last amount are black.
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/TableView.h"

class NewFlightPriceDetail : public pf::TableView, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    static constexpr double kRowHeight = 44;

    // A panel that is its own data source and delegate.
    static std::shared_ptr<NewFlightPriceDetail> create(const pf::Rect& frame = {});
    explicit NewFlightPriceDetail(const pf::Rect& frame);

    // The lines shown change at the next reloadData().
    void setTitleArray(std::vector<std::string> titles) { titleArray_ = std::move(titles); }
    void setContentArray(std::vector<std::string> contents) { contentArray_ = std::move(contents); }
    void setIsConfirmOrderVc(bool value) { isConfirmOrderVc_ = value; }

    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "NewFlightPriceDetail"; }

private:
    std::vector<std::string> titleArray_;
    std::vector<std::string> contentArray_;
    bool isConfirmOrderVc_ = false;
};
