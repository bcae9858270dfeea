#pragma once
// RedEnvelopeHeaderView: the totals above the received and sent envelope lists: the member's round
// avatar (the user default `avatarUrl`, "set_news" without one), "%@共收到" or "%@共发出" with the
// member's name, the total points with their yuan worth ("%@积分约值%@元"), and either the number
// of envelopes received with the best-luck count ("收到红包", "手气最佳"), or "发出红包%@个".
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf

class RedEnvelopeHeaderView : public pf::View {
public:
    static constexpr const char* kAvatarPlaceholder = "set_news";

    static std::shared_ptr<RedEnvelopeHeaderView> create(const pf::Rect& frame);

    // An empty best-luck count selects the sent layout, any other the received one. The avatar
    // address is not used: the avatar is the logged-in member's.
    void setData(const std::string& userName, const std::string& userHeaderUrl, const std::string& score,
                 const std::string& count, const std::string& goodCount);

    void layoutSubviews() override;
    std::string typeName() const override { return "RedEnvelopeHeaderView"; }

    explicit RedEnvelopeHeaderView(const pf::Rect& frame);

private:
    void setupSubviews();
    double avatarSide() const;

    std::shared_ptr<pf::ImageView> userHeaderImageView_;
    std::shared_ptr<pf::Label> userNameLabel_;
    std::shared_ptr<pf::Label> scoreLabel_;
    std::shared_ptr<pf::Label> sendCountLabel_;
    std::shared_ptr<pf::Label> countLabel_;
    std::shared_ptr<pf::Label> goodCountLabel_;
    std::shared_ptr<pf::Label> countTipLabel_;
    std::shared_ptr<pf::Label> goodCountTipLabel_;
};
