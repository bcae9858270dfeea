#pragma once
// ZQTrendMessageCell: a trend message (reuse identifier "ZQTrendMessageCell"): the sender's round
// avatar (a tap runs enterToPersonalCenter), name, the text, the time and, when the post has
// pictures, its first picture at the right.
#include <functional>
#include <memory>

#include "community/trends/ZQTrendMessageModel.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
class TableView;
}  // namespace pf

class ZQTrendMessageCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "ZQTrendMessageCell";
    static std::shared_ptr<ZQTrendMessageCell> zQTrendMessageCellWithTableView(pf::TableView& tableView);
    static std::shared_ptr<ZQTrendMessageCell> create();
    ZQTrendMessageCell();

    void setTrendMessageModel(std::shared_ptr<ZQTrendMessageModel> model);
    std::function<void(const std::shared_ptr<ZQTrendMessageModel>&)> enterToPersonalCenter;

    void layoutSubviews() override;
    std::string typeName() const override { return "ZQTrendMessageCell"; }

private:
    void iconTapped();

    std::shared_ptr<ZQTrendMessageModel> model_;
    std::shared_ptr<pf::ImageView> icon_;
    std::shared_ptr<pf::Button> iconButton_;
    std::shared_ptr<pf::Label> userName_;
    std::shared_ptr<pf::Label> content_;
    std::shared_ptr<pf::Label> date_;
    std::shared_ptr<pf::ImageView> image_;
    std::shared_ptr<pf::View> lineView_;
    double dateHeight_ = 0;
};
