#pragma once
// AddJoinerMessageController: the application form of a travel-companion post ("报名参加"). Made
// with the plain initialiser; the opener sets the title, the post's id (decimal text) and the
// completion run once after the service accepted the application, then pushes it. The form
// checks the name and telephone number, posts "tripmate/applyMate" and, on "1000", shows
// "报名成功！", runs the completion and pops itself.
#include <functional>
#include <memory>
#include <string>

#include "base/BaseViewController.h"

namespace pf {
class Button;
class TextField;
class Toolbar;
class View;
}  // namespace pf

class AddJoinerMessageController : public BaseViewController {
public:
    static std::shared_ptr<AddJoinerMessageController> create();

    void setMateId(const std::string& value) { mateId_ = value; }
    void setChangeTitleAndSaveBlack(std::function<void()> block) { changeTitleAndSaveBlack_ = std::move(block); }

    void viewDidLoad() override;
    std::string typeName() const override { return "AddJoinerMessageController"; }

private:
    std::string mateId_;
    std::function<void()> changeTitleAndSaveBlack_;
};
