#pragma once
// TrendsDetailCell: a comment of a photo post (reuse identifier "TrendsDetailCell"): the
// commenter's round avatar (a tap runs iconClick), name or masked mobile and relative time on one
// line, the text below, a hairline under it.
#include <functional>
#include <memory>

#include "community/trends/ZQTrendsDetialModel.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
class TableView;
}  // namespace pf

class TrendsDetailCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "TrendsDetailCell";
    static std::shared_ptr<TrendsDetailCell> trendsDetailCellWithTableView(pf::TableView& tableView);
    static std::shared_ptr<TrendsDetailCell> create();
    TrendsDetailCell();

    void setDetialModel(std::shared_ptr<ZQTrendsDetialModel> model);
    std::function<void()> iconClick;

    void layoutSubviews() override;
    std::string typeName() const override { return "TrendsDetailCell"; }

private:
    void iconTapAction();

    std::shared_ptr<ZQTrendsDetialModel> model_;
    std::shared_ptr<pf::ImageView> icon_;
    std::shared_ptr<pf::Button> iconButton_;
    std::shared_ptr<pf::Label> user_name_label_;
    std::shared_ptr<pf::Label> time_label_;
    std::shared_ptr<pf::Label> body_label_;
    std::shared_ptr<pf::View> lineView_;
};
