#pragma once
// PCMNotificationNewsView: the newbie task pop-up over a host screen. A white card on a dimmed
// layer (which takes taps and does nothing with them) lists the nine newcomer tasks, 50 points
// each, the footer "以上任务全部完成再奖励100积分" and two buttons: "开始任务" posts "taskView" and
// closes, "无视任务" closes. The first task names the member as the messenger does
// (`oneselfNickName`), else "小喵". The card fits its texts exactly, centred on the screen.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/View.h"

namespace pf {
class Button;
class ViewController;
}  // namespace pf

class PCMNotificationNewsView : public pf::View {
public:
    static constexpr const char* kStartTitle = "开始任务";
    static constexpr const char* kIgnoreTitle = "无视任务";
    static constexpr const char* kFooter = "以上任务全部完成再奖励100积分";
    static constexpr const char* kTaskNotification = "taskView";

    // Builds the pop-up for the host screen (not shown yet).
    static std::shared_ptr<PCMNotificationNewsView> create(const std::shared_ptr<pf::ViewController>& host);
    explicit PCMNotificationNewsView(std::weak_ptr<pf::ViewController> host);

    // The nine task texts, in order.
    static std::vector<std::string> taskTexts();

    // Lays the pop-up over the host's view, on top.
    void showInView();
    void closeView();
    void dealTopBtn();
    void dealBottomBtn();

    std::string typeName() const override { return "PCMNotificationNewsView"; }

private:
    void build();

    std::weak_ptr<pf::ViewController> viewController_;
    std::shared_ptr<pf::Button> maskBtn_;
    std::shared_ptr<pf::View> registerView_;
};
