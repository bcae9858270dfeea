#pragma once
// DeleteMyFriendView: the pop-up that asks before the intimate friend is unbound:
// "亲~解除后<name>将不再享受您的消费额等同积分返还特权." over the picture "delete_image".
// "再想想" and the dim background close it and report nothing; "狠心断绝" tells the delegate, then
// closes the pop-up.
#include <memory>
#include <string>

#include "friends/FriendPopupView.h"

class DeleteMyFriendView;

class DeleteMyFriendViewDelegate {
public:
    virtual ~DeleteMyFriendViewDelegate() = default;
    virtual void deleteMyFriend(DeleteMyFriendView& view, pf::Button& action) = 0;
};

class DeleteMyFriendView : public FriendPopupView {
public:
    // The message around the name.
    static constexpr const char* kMessageStart = "亲~解除后";
    static constexpr const char* kMessageEnd = "将不再享受您的消费额等同积分返还特权.";

    // `titleString` is the friend's name or masked mobile, shown in the message as it is.
    static std::shared_ptr<DeleteMyFriendView> create(const std::string& titleString,
                                                      std::weak_ptr<DeleteMyFriendViewDelegate> delegate);

    std::string typeName() const override { return "DeleteMyFriendView"; }

private:
    void cancelButtonClick(pf::Button& sender);

    std::weak_ptr<DeleteMyFriendViewDelegate> delegate_;
};
