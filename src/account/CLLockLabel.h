#pragma once
// CLLockLabel: the message line of the gesture lock, system 16 points, centred. Normal messages
// are grey; warnings are red and shake the label. The three-errors message names the two
// buttons in the warning colour.
#include <string>

#include "platform/ui/Label.h"

class CLLockLabel : public pf::Label {
public:
    static constexpr const char* kThreeErrorsMessage =
        "手势密码已连续三次错误,请点击“忘记手势密码”找回或选择“其它登录方式”";

    CLLockLabel();

    static pf::Color normalColor() { return pf::Color::rgb255(169, 169, 169); }
    static pf::Color warnColor() { return pf::Color::rgb255(253, 55, 96); }

    void showNormalMsg(const std::string& msg);
    void showWarnMsg(const std::string& msg);

    std::string typeName() const override { return "CLLockLabel"; }
};
