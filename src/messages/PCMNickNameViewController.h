#pragma once
// PCMNickNameViewController: the name editor of the messenger settings, presented (animated) as the
// root of a navigation controller of its own and closing itself (animated). titleName, one of
// "信使昵称", "栏目名称" and "我的尊称", is its title and chooses the name: `systemNickName`,
// `messageTitle`, `oneselfNickName`. One field ("请输入<title>", the title on its left, prefilled with
// the stored value, with the keyboard at once), the hint "可由中英文字母、数字、"-"、"_"、"."组成" and
// "保存". The close control "me_home_delete" closes it unsaved.
//
// "保存" shows "更新中..." and checks, in this order: an empty text ("您还没有填写<title>" / "确认", no
// title), characters other than letters, digits, Chinese characters, ".", "_" and "-" ("提示" /
// the permitted characters / "确定"), 9 or more characters ("提示" / "最多能输入8位" / "确定"); then posts
// "portrait/saveportrait" {mumberId, the name's field}. Accepted: "更新成功" and the editor closes;
// refused: the service's message as an error, the editor stays. The editor stores nothing: the
// settings read the names again when they come back into view.
#include <memory>
#include <string>

#include "core/ServiceRequest.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/TextField.h"

class PCMNickNameViewController : public pf::ViewController,
                                  public pf::TextFieldDelegate {
public:
    static constexpr const char* kCloseImage = "me_home_delete";
    static constexpr const char* kSaveImage = "me_home_order_button";
    static constexpr const char* kSaveTitle = "保存";
    static constexpr const char* kHint = "可由中英文字母、数字、\"-\"、\"_\"、\".\"组成";
    static constexpr const char* kPermittedCharacters = "可输入中文、字母、数字、\"-\"、\"_\"、\".\"";
    static constexpr const char* kTooLong = "最多能输入8位";
    static constexpr size_t kMostCharacters = 8;

    void setTitleName(const std::string& titleName) { titleName_ = titleName; }
    // The user default and request field of the title's name ("" for any other title).
    static std::string fieldForTitle(const std::string& titleName);

    void viewDidLoad() override;
    // The field takes the keyboard.
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;
    bool shouldReturn(pf::TextField& field) override;

    std::string typeName() const override { return "PCMNickNameViewController"; }

private:
    void close();
    void save();

    std::string titleName_;
    std::shared_ptr<pf::TextField> field_;
    RequestScope requests_;
};
