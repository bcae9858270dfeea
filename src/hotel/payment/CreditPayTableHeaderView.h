#pragma once
// CreditPayTableHeaderView: the head of the credit-card guarantee form (screen wide, 80 high):
// the issuer's logo (18 × 18, loaded from its address) 5 points left of the card type's name
// (14 + step), the two centred together at y 20, and the card number (bold 14 + step, black,
// centred) 10 points below.
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf

class CreditPayTableHeaderView : public pf::View {
public:
    static constexpr double kHeight = 80;

    static std::shared_ptr<CreditPayTableHeaderView> creditPayTableHeaderView();
    CreditPayTableHeaderView();

    void setIconUrl(const std::string& url);
    void setNameStr(const std::string& name);
    void setNumberStr(const std::string& number);
    // The size of a text in the name's font, without limits.
    static pf::Size returnSizeWithString(const std::string& text);

    std::shared_ptr<pf::ImageView> icon() const { return icon_.lock(); }
    std::shared_ptr<pf::Label> name() const { return name_.lock(); }
    std::shared_ptr<pf::Label> number() const { return number_.lock(); }

    void layoutSubviews() override;
    std::string typeName() const override { return "CreditPayTableHeaderView"; }

private:
    std::weak_ptr<pf::ImageView> icon_;
    std::weak_ptr<pf::Label> name_, number_;
};
