#pragma once
// ProfileFieldEditor: a small modal screen that changes one text field of the member's profile,
// presented inside its own navigation controller by the profile editor with its task code. One
// field filled with the saved value (the keyboard up at once), a "保存" button and a close item
// ("me_home_delete", no saving). The entry is checked in a fixed order, each refusal an alert
// "提示" / message / "确认" that sends nothing; an accepted entry goes in the profile update
// "member/upBsMemberr" (the saved values with this one replaced, and the task code) under
// "加载中...". "1000": "保存成功", the record of the reply saved, the editor closed; a refusal: its
// message, the editor left open with the entry.
//
// PCMNameEditViewController ("昵称") and PCMEmailEditViewController ("我的邮箱") are the two.
#include <memory>
#include <optional>
#include <string>

#include "base/BaseViewController.h"
#include "personal/PCMNWE+Personal.h"
#include "platform/ui/TextField.h"

class ProfileFieldEditor : public BaseViewController, public pf::TextFieldDelegate {
public:
    static constexpr const char* kSaveTitle = "保存";
    static constexpr const char* kBusyText = "加载中...";
    static constexpr const char* kSavedText = "保存成功";
    static constexpr const char* kForbidden = "您输入非法字符集";
    static constexpr const char* kFieldId = "profileField";

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void setIsTask(const std::string& value) { isTask_ = value; }
    bool shouldReturn(pf::TextField& field) override;

protected:
    struct Look {
        const char* title;
        const char* label;
        const char* placeholder;
        const char* hint;  // under the line; nullptr for none
        bool emailKeyboard;
    };
    // What the check of an entry decides.
    struct Verdict {
        std::optional<std::string> refusal{};  // the alert's message
        bool close = false;                  // nothing to change: the editor just closes
    };
    explicit ProfileFieldEditor(Look look) : look_(look) {}

    virtual std::string savedValue() const = 0;
    virtual Verdict check(const std::string& text) const = 0;
    // The saved profile with this editor's field replaced by `text`.
    virtual PCMNWE::MemberInfoUpdate updateWith(const std::string& text) const = 0;

    const std::string& isTask() const { return isTask_; }
    // The profile as saved, with the member id and task code.
    PCMNWE::MemberInfoUpdate savedProfile() const;

private:
    void save();
    void close();

    Look look_;
    std::string isTask_;
    std::shared_ptr<pf::TextField> field_;
};

class PCMNameEditViewController : public ProfileFieldEditor {
public:
    PCMNameEditViewController();
    std::string typeName() const override { return "PCMNameEditViewController"; }

protected:
    std::string savedValue() const override;
    Verdict check(const std::string& text) const override;
    PCMNWE::MemberInfoUpdate updateWith(const std::string& text) const override;
};

class PCMEmailEditViewController : public ProfileFieldEditor {
public:
    PCMEmailEditViewController();
    std::string typeName() const override { return "PCMEmailEditViewController"; }

protected:
    std::string savedValue() const override;
    Verdict check(const std::string& text) const override;
    PCMNWE::MemberInfoUpdate updateWith(const std::string& text) const override;
};
