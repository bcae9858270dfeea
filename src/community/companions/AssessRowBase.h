#pragma once
// AssessRowBase: what the two rows of the appraisals screen share: the member's round avatar (a tap runs iconClick), name, sex badge with "%ld岁"
// (setSexImage) and time, and the member's self-recommendation (contentLabel).
#include <functional>
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
class TableView;
}  // namespace pf

class AssessRowBase : public pf::TableViewCell {
public:
    explicit AssessRowBase(const char* reuseIdentifier);

    // "nan" on (66, 193, 234) for a sex whose integer value is 0; "nv" on (253, 55, 96) for any
    // other and for none.
    void setSexImage(const std::string& sex);
    // Avatar (placeholder "set_news"), name, "%ld岁", time (already shortened) and content.
    void setMember(const std::string& headUrl, const std::string& name, long age, const std::string& time,
                   const std::string& content);

    std::function<void()> iconClick;

    std::shared_ptr<pf::Label> nickLabel;
    std::shared_ptr<pf::Button> sexBtn;
    std::shared_ptr<pf::Label> timeLabel;
    std::shared_ptr<pf::Label> contentLabel;

    void layoutSubviews() override;

protected:
    void wireIcon(const std::shared_ptr<AssessRowBase>& self);
    // The y below the avatar block and, when shown, the content.
    double contentBottom() const;

private:
    void iconTapped();

    std::shared_ptr<pf::ImageView> iconImage_;
    std::shared_ptr<pf::Button> iconButton_;
};
