#pragma once
// CreditPayTableViewCell: the card row of the hotel payment screen for a guarantee booking: in a
// framed box (corner radius 3, light-grey 0.5-point border) the caption "信用卡担保" (15 + step),
// the card-type button (14 + step; it shows the chosen type, "请选择信用卡类型" before) and the
// card-number field (14 + step, "请输入信用卡号"). The type button runs selectCreditClick.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class Label;
class TextField;
}  // namespace pf

class CreditPayTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "CreditPayTableViewCell";
    static constexpr const char* kCaption = "信用卡担保";
    static constexpr const char* kTypePrompt = "请选择信用卡类型";
    static constexpr const char* kNumberPlaceholder = "请输入信用卡号";
    static constexpr double kHeight = 180;

    static std::shared_ptr<CreditPayTableViewCell> creditPayTableViewCell();
    CreditPayTableViewCell();

    void setSelectCreditClick(std::function<void()> block) { selectCreditClick_ = std::move(block); }
    void selectCredit();

    std::shared_ptr<pf::View> topView() const { return topView_.lock(); }
    std::shared_ptr<pf::Label> credictTitle() const { return credictTitle_.lock(); }
    std::shared_ptr<pf::Button> credictType() const { return credictType_.lock(); }
    std::shared_ptr<pf::TextField> credictNum() const { return credictNum_.lock(); }

    void layoutSubviews() override;
    std::string typeName() const override { return "CreditPayTableViewCell"; }

private:
    void wire();

    std::function<void()> selectCreditClick_;
    std::weak_ptr<pf::View> topView_;
    std::weak_ptr<pf::Label> credictTitle_;
    std::weak_ptr<pf::Button> credictType_;
    std::weak_ptr<pf::TextField> credictNum_;
    std::vector<std::weak_ptr<pf::View>> lines_;
};
