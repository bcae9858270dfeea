#pragma once
// LotteryResultShowViewController: a draw's rules and result formula, made with the plain
// initialiser; the opener gives the rules text (winText) and whether the winning number's part
// is hidden (isHiddenOrShow: YES from the rules row of a draw in progress). The page itself is not
// built yet.
#include <string>

#include "base/BaseViewController.h"

class LotteryResultShowViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setIsHiddenOrShow(bool value) { isHiddenOrShow_ = value; }
    bool isHiddenOrShow() const { return isHiddenOrShow_; }
    void setWinText(const std::string& text) { winText_ = text; }
    const std::string& winText() const { return winText_; }
    std::string typeName() const override { return "LotteryResultShowViewController"; }

private:
    bool isHiddenOrShow_ = false;
    std::string winText_;
};
