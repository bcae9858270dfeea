#pragma once
// AlbumContentViewCon: the home background picker "设置背景", pushed by the home pane's skin
// tile. It shows the navigation bar whenever it comes into view; its back item pops it, not
// animated. isTask (a task code) is sent as `isTask` with its request for the service's albums. The
// picker's own feature fills in the page.
#include <string>

#include "base/BaseViewController.h"

class AlbumContentViewCon : public BaseViewController {
public:
    static constexpr const char* kTitle = "设置背景";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void backHome() override;
    void setIsTask(const std::string& task) { isTask_ = task; }
    const std::string& isTask() const { return isTask_; }
    std::string typeName() const override { return "AlbumContentViewCon"; }

private:
    std::string isTask_;
};
