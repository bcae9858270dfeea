#pragma once
// LotteryOtherPersonHead: the header of another member's lottery records, 80 points high: the
// member's avatar (`iconImageView`, round, "set_news" until it comes), the name (`nameTitle`, or
// the mobile number with its 4th to 7th characters hidden when there is no name) and "ID:<id>"
// (`detailLabel`), in white on red.
#include <memory>

#include "platform/ui/View.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf
class LotteryHistoryModel;

class LotteryOtherPersonHead : public pf::View {
public:
    explicit LotteryOtherPersonHead(const pf::Rect& frame);

    void setModel(const std::shared_ptr<LotteryHistoryModel>& model);

    std::string typeName() const override { return "LotteryOtherPersonHead"; }

    std::shared_ptr<pf::ImageView> iconImageView;
    std::shared_ptr<pf::Label> nameTitle;
    std::shared_ptr<pf::Label> detailLabel;

private:
    std::shared_ptr<LotteryHistoryModel> model_;
};
