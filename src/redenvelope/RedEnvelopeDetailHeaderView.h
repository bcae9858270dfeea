#pragma once
// RedEnvelopeDetailHeaderView: the top of an envelope's detail: the picture "myRedBagHead" across
// the width, the sender's round avatar over its lower edge, "%@的红包", the wish, the points with
// their yuan worth, and "已存入钱包，可直接使用" for an envelope received.
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf

class RedEnvelopeDetailHeaderView : public pf::View {
public:
    static constexpr const char* kStored = "已存入钱包，可直接使用";

    static std::shared_ptr<RedEnvelopeDetailHeaderView> create(const pf::Rect& frame);

    // type "1" an envelope received, "0" one sent.
    void setData(const std::string& userName, const std::string& userHeaderUrl, const std::string& score,
                 const std::string& type, const std::string& remark);

    void layoutSubviews() override;
    std::string typeName() const override { return "RedEnvelopeDetailHeaderView"; }

    explicit RedEnvelopeDetailHeaderView(const pf::Rect& frame);

private:
    void setupSubviews();

    std::shared_ptr<pf::ImageView> bgImgView_;
    std::shared_ptr<pf::ImageView> userHeaderImageView_;
    std::shared_ptr<pf::Label> userNameLabel_;
    std::shared_ptr<pf::Label> tipLabel_;
    std::shared_ptr<pf::Label> scoreLabel_;
    std::shared_ptr<pf::Label> bottomTipLabel_;
};
