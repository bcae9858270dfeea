#pragma once
// RedEnvelopeDetailTableViewCell: one claim of an envelope, 67 points high: the claimer's round
// avatar ("about_icon" without one), WeChat name and claim time, the points claimed ("%@分") and,
// on the claim the service marks best of a lucky envelope, "手气最佳".
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

class RedEnvelopeModel;
namespace pf {
class ImageView;
class Label;
}  // namespace pf

class RedEnvelopeDetailTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "RedEnvelopeDetailCell";
    static constexpr double kHeight = 67;

    static std::shared_ptr<RedEnvelopeDetailTableViewCell> create();

    void setRedEnvelope(const std::shared_ptr<RedEnvelopeModel>& claim);

    void layoutSubviews() override;
    std::string typeName() const override { return "RedEnvelopeDetailTableViewCell"; }

    RedEnvelopeDetailTableViewCell();

private:
    void setupSubviews();

    std::shared_ptr<RedEnvelopeModel> redEnvelope_;
    std::shared_ptr<pf::ImageView> headerImageView_;
    std::shared_ptr<pf::Label> nameLabel_;
    std::shared_ptr<pf::Label> nameDetailLabel_;
    std::shared_ptr<pf::Label> scoreLabel_;
    std::shared_ptr<pf::Label> scoreDetailLabel_;
    std::shared_ptr<pf::View> sepLine_;
};
