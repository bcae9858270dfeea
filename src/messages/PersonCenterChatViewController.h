#pragma once
// PersonCenterChatViewController: the private chat with one member, made with the plain
// initialiser; otherPersonId is the other member's id, otherName that member's display name. The
// chat is built with the rest of the messages.
#include <string>

#include "base/BaseViewController.h"

class PersonCenterChatViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setOtherPersonId(const std::string& value) { otherPersonId_ = value; }
    const std::string& otherPersonId() const { return otherPersonId_; }
    void setOtherName(const std::string& value) { otherName_ = value; }
    const std::string& otherName() const { return otherName_; }
    std::string typeName() const override { return "PersonCenterChatViewController"; }

private:
    std::string otherPersonId_;
    std::string otherName_;
};
