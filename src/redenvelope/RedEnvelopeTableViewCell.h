#pragma once
// RedEnvelopeTableViewCell: one envelope of the member's lists, 66 points high. Received mode
// (type not 0): the claimer's WeChat name, the claim time and the points got, with the kind icon
// ("pu" normal, "redEnvelope_pin" lucky) and, on the best-luck claim of a lucky envelope,
// "redEnvelope_jia"; the points sit centred on a lucky row and on the title line otherwise. Sent
// mode (0): "拼手气红包" or "普通红包", the creation time, the total points and the claimed line
// "已领取%@/%@个红包".
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

class RedEnvelopeModel;
namespace pf {
class ImageView;
class Label;
}  // namespace pf

class RedEnvelopeTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "RedEnvelopeCell";
    static constexpr double kHeight = 66;

    static std::shared_ptr<RedEnvelopeTableViewCell> create();

    // The row mode, set before the record.
    void setType(long type) { type_ = type; }
    void setRedEnvelope(const std::shared_ptr<RedEnvelopeModel>& redEnvelope);

    void layoutSubviews() override;
    std::string typeName() const override { return "RedEnvelopeTableViewCell"; }

    RedEnvelopeTableViewCell();

private:
    void setupSubviews();

    long type_ = 0;
    bool scoreCentred_ = false;
    std::shared_ptr<RedEnvelopeModel> redEnvelope_;
    std::shared_ptr<pf::Label> nameLabel_;
    std::shared_ptr<pf::Label> nameDetailLabel_;
    std::shared_ptr<pf::Label> scoreLabel_;
    std::shared_ptr<pf::Label> scoreDetailLabel_;
    std::shared_ptr<pf::ImageView> iconImgView1_;
    std::shared_ptr<pf::ImageView> iconImgView2_;
};
