#pragma once
// PCMViewController: the personal centre's home screen, pushed by the home pane. The personal
// centre fills in the page; what the other screens rely on is here:
//   - loading the view, when `loginNumber` is "1" and `isNewConsumer` is not YES, stores
//     `isNewConsumer` = YES and shows the registration-success card for `regisNumber`;
//   - every appearance shows the navigation bar (its back item pops the screen, not animated)
//     and stores `firstLoad` = "NO";
//   - its entry "待付款订单" opens the member's hotel orders awaiting payment (the hotel order
//     list titled "待付款订单", status "1"; event "login_unpaidRecord"), after a login when
//     nobody is logged in;
//   - its entry "我的好友" opens the member's intimate and invited friends, after a login when
//     nobody is logged in.
#include <functional>
#include <string>

#include "base/BaseViewController.h"

class PCMViewController : public BaseViewController {
public:
    static constexpr const char* kUnpaidOrdersTitle = "待付款订单";
    static constexpr const char* kMyFriendsTitle = "我的好友";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void backHome() override;
    // "待付款订单".
    void unpaidOrders();
    // "我的好友".
    void myFriends();
    std::string typeName() const override { return "PCMViewController"; }

private:
    // Runs `action` now for a logged-in member, else after the login sheet's login.
    void whenLoggedIn(std::function<void(PCMViewController&)> action);
};
