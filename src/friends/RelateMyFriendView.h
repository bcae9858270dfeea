#pragma once
// RelateMyFriendView: the pop-up in which the member types a friend's invitation code or mobile
// number (placeholder "好友邀请码或手机号", at most 11 characters: a longer paste keeps its first
// 11), under the note on what binding an intimate friend means. "取消" and the dim background
// close it and report nothing; "确定" hands the field to the delegate, then closes the pop-up
// whatever the delegate did.
#include <memory>
#include <string>

#include "friends/FriendPopupView.h"
#include "platform/ui/TextField.h"

class RelateMyFriendView;

class RelateMyFriendViewDelegate {
public:
    virtual ~RelateMyFriendViewDelegate() = default;
    virtual void relateMyFriend(RelateMyFriendView& view, pf::Button& action, pf::TextField& textField) = 0;
};

class RelateMyFriendView : public FriendPopupView, public pf::TextFieldDelegate {
public:
    static constexpr const char* kPlaceholder = "好友邀请码或手机号";
    static constexpr size_t kMaxLength = 11;

    static std::shared_ptr<RelateMyFriendView> create(std::weak_ptr<RelateMyFriendViewDelegate> delegate);

    const std::shared_ptr<pf::TextField>& numberUITextField() const { return numberUITextField_; }

    // pf::TextFieldDelegate
    bool shouldChangeCharactersInRange(pf::TextField& field, pf::Range range, const std::string& replacement) override;
    bool shouldReturn(pf::TextField& field) override;

    std::string typeName() const override { return "RelateMyFriendView"; }

private:
    void sureButtonClick(pf::Button& sender);

    std::weak_ptr<RelateMyFriendViewDelegate> delegate_;
    std::shared_ptr<pf::TextField> numberUITextField_;
};
