#pragma once
// ContactTableViewCell: a row of the contact picker, 60 points high and white: the tick circle on
// the left (50 × 60; "circleBoxSelected" when ticked, else "circleBoxNormal"), the name, the
// mobile number (grey, right-aligned), a grey arrow at the right end whose touch area reaches
// the row's edge, and a hairline along the bottom. In account mode there is no circle and the
// name starts at x 20.
//
// A tap on the circle (the picker runs the same for a tap on the row) flips it and reports the
// new state; the arrow asks to edit the contact.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class Label;
}  // namespace pf
class ContactModel;
class ContactTableViewCell;

class ContactTableViewCellDelegate {
public:
    virtual ~ContactTableViewCellDelegate() = default;
    virtual void contactTableViewCellDelegate(const std::shared_ptr<ContactModel>& model, bool isSelected) = 0;
    virtual void contactTableViewCell(ContactTableViewCell& cell, const std::shared_ptr<ContactModel>& model) = 0;
};

class ContactTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "tableViewCellID";
    static constexpr double kHeight = 60;

    // A cell with its controls wired.
    static std::shared_ptr<ContactTableViewCell> create(bool isAccount);
    explicit ContactTableViewCell(bool isAccount);

    void setContactModel(const std::shared_ptr<ContactModel>& model);

    // The circle's action.
    void selectAction();
    // The arrow's action.
    void arrowAction();

    std::shared_ptr<pf::Button> selectButton;
    std::shared_ptr<pf::Label> nameLabel;
    std::shared_ptr<pf::Label> phoneLabel;
    std::shared_ptr<pf::Button> arrowButton;
    std::weak_ptr<ContactTableViewCellDelegate> delegate;

    void layoutSubviews() override;
    std::string typeName() const override { return "ContactTableViewCell"; }

private:
    void showTick(bool ticked);

    bool isAccount_;
    std::shared_ptr<ContactModel> contactModel_;
    std::shared_ptr<pf::View> line_;
};
