#pragma once
// FillOutAdressCell: a one-line entry of the composer (the departure city, the meeting place):
// the icon `infor_Image` at the left, the field `text_body` (system font 15) placed
// `text_left_width` points from the left edge, and `orginBtn`, a button over the whole row
// (hidden unless the screen shows it) whose tap asks the delegate for orginCityBtnClick. While the
// cell lives it cuts its own field to its first 25 characters after every change (typed or
// pasted).
#include <memory>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class TextField;
struct Notification;
}  // namespace pf

class FillOutAdressCellDelegate {
public:
    virtual ~FillOutAdressCellDelegate() = default;
    virtual void orginCityBtnClick() {}
};

class FillOutAdressCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "FillOutAdressCell";
    static constexpr size_t kLongest = 25;

    static std::shared_ptr<FillOutAdressCell> create();
    FillOutAdressCell();

    const std::shared_ptr<pf::TextField>& text_body() const { return text_body_; }
    const std::shared_ptr<pf::ImageView>& infor_Image() const { return infor_Image_; }
    const std::shared_ptr<pf::Button>& orginBtn() const { return orginBtn_; }
    double text_left_width = 15;
    std::weak_ptr<FillOutAdressCellDelegate> delegate;

    void layoutSubviews() override;
    std::string typeName() const override { return "FillOutAdressCell"; }

private:
    void orginCityBtnClick();
    void textDidChange(const pf::Notification& note);

    std::shared_ptr<pf::TextField> text_body_;
    std::shared_ptr<pf::ImageView> infor_Image_;
    std::shared_ptr<pf::Button> orginBtn_;
};
