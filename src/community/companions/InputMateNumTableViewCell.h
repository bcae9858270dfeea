#pragma once
// InputMateNumTableViewCell: the composer's head-count row: the number-pad field `textField`
// (system font 16, accent colour, "1" at first). While the cell lives it cuts its own field to
// its first 2 characters after every change (textFieldChange).
#include <memory>

#include "platform/lists/TableViewCell.h"

namespace pf {
class TextField;
struct Notification;
}  // namespace pf

class InputMateNumTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "InputMateNumTableViewCell";
    static constexpr size_t kLongest = 2;

    static std::shared_ptr<InputMateNumTableViewCell> create();
    InputMateNumTableViewCell();

    const std::shared_ptr<pf::TextField>& textField() const { return textField_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "InputMateNumTableViewCell"; }

private:
    void textFieldChange(const pf::Notification& note);

    std::shared_ptr<pf::TextField> textField_;
};
