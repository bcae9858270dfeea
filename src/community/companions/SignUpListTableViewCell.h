#pragma once
// SignUpListTableViewCell: one application in a post's applicant list (reuse identifier
// "SignUpListTableViewCell"): the applicant's round avatar, name, age badge (" %@岁" on "nan" or
// "nv"), application time and self-recommendation; "联系他："/"联系她：" with the number (masked
// unless agreed, then with the telephone icon); and the decision buttons: "残忍拒绝" and
// "爽快同意" while pending, one button reading "已同意" or "已拒绝" once decided.
//
// Taps run the blocks: the avatar iconClick, the decision buttons agreeButtonClick and
// refuseButtonClick (only while pending), the telephone icon telephoneButtonClick with the shown
// number.
#include <functional>
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

class ZQBookingListModel;

namespace pf {
class Button;
class ImageView;
class Label;
class TableView;
}  // namespace pf

class SignUpListTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "SignUpListTableViewCell";
    static std::shared_ptr<SignUpListTableViewCell> cellWithTableView(pf::TableView& tableView);
    static std::shared_ptr<SignUpListTableViewCell> create();
    SignUpListTableViewCell();

    // The row's height, the same for every applicant.
    static double rowHeight();

    void setApplicant(const ZQBookingListModel& applicant);
    // 0 pending, 1 agreed, 2 refused; any other value is only kept.
    void setStateWith(long state);
    void setAgeNumber(const std::string& age, const std::string& sex);

    std::function<void()> iconClick;
    std::function<void()> agreeButtonClick;
    std::function<void()> refuseButtonClick;
    std::function<void(const std::string&)> telephoneButtonClick;

    void layoutSubviews() override;
    std::string typeName() const override { return "SignUpListTableViewCell"; }

private:
    void iconImgClick();
    void agreeTapped();
    void refuseTapped();
    void telephoneTapped();

    long stateNumber_ = 0;
    std::shared_ptr<pf::ImageView> user_head_image_;
    std::shared_ptr<pf::Button> headButton_;
    std::shared_ptr<pf::Label> name_label_;
    std::shared_ptr<pf::Button> ageButton_;
    std::shared_ptr<pf::Label> time_label_;
    std::shared_ptr<pf::Label> describe_label_;
    std::shared_ptr<pf::Label> callheLabel_;
    std::shared_ptr<pf::Label> number_label_;
    std::shared_ptr<pf::Button> mobilePhoneImgView_;
    std::shared_ptr<pf::Button> refuseButton_;
    std::shared_ptr<pf::Button> agreeButton_;
};
