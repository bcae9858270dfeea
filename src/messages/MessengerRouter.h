#pragma once
// MessengerRouter: where a tap on a messenger message leads, decided by its push type, then a link
// in its text, then its `paramVal` (the first that matches):
//   "GRXX" the profile editor (isTask "GRXX");  "GHTX" "XSMC" "HYNC" "LMMC" wizard steps 1 to 4;
//   "QYXX" the discover page;  "GHPF" the background picker (isTask "GHPF");
//   "WSCJ" / "JLXR" the travellers / contacts page;  "WXJF" the lottery hall;
//   "WLHJ" the slot game "时来运转" (memberId and isTask in its address);
//   "YDJD" the hotel list of `paramVal` "&" pieces 2 (city name) and 3 (city code), today to
//   tomorrow;  "YDJP" the flight search with pieces 0 to 5 (codes, airport names, cities),
//   tomorrow;  "FXHY" the invite screen (isTask "FXHY");  "AAAA" the task completion;
//   a text holding "http": its last link, opened outside the application;
//   "game1" / "game0" / "redirectType:gameStobList": the lottery records, "已揭晓", type 1 for
//   "game1" else 0;  "redirectType:scoreList": the points record;
//   "redirectType:annualBonus": the bonus page of `redirectUrl` (for a "share/BonusContent" page
//   its title, share type and "dvType=IOS" too);  anything else: nothing.
// The codes "QYXX", "WSCJ", "JLXR", "WXJF", "WLHJ", "YDJD" and "YDJP" go to NotificationManager's
// `isTask`, which the opened feature's next request sends. A positional `paramVal` with fewer
// pieces than are read leaves the missing values empty.
#include <functional>
#include <memory>
#include <optional>
#include <string>

class BaseViewController;
class NotificationDataModel;
namespace pf {
class ViewController;
}

struct MessengerTarget {
    enum class Kind { None, WizardStep, Screen, Link, CompleteTask };
    Kind kind = Kind::None;
    int step = 0;                            // WizardStep: 1 picture … 4 column name
    std::function<std::shared_ptr<pf::ViewController>()> make{};  // Screen: makes it
    std::optional<std::string> pendingTask;  // Screen: NotificationManager's `isTask` first
    bool marksNews = false;                  // Screen: the feed leaves for a page (no reveal on return)
    std::string url;                         // Link
};

namespace MessengerRouter {

inline constexpr const char* kCompletedTask = "AAAA";
inline constexpr const char* kRevealedTab = "已揭晓";

MessengerTarget targetFor(const NotificationDataModel& record);

// What the screen hosting a messenger list does itself when a target asks for it.
struct HostActions {
    std::function<void(int step)> showWizardStep;
    std::function<void()> completeTask;  // the "AAAA" task (the host reports it 0.3 s later)
    std::function<void()> leaveForNews;  // before a screen that marks news is pushed
};
// Follows a target from the host: a link opens outside the application; a screen is pushed on
// the host's stack (NotificationManager's `isTask` set first, the navigation bar shown); a
// wizard step and the task completion go to the host.
void follow(const MessengerTarget& target, BaseViewController& host, const HostActions& actions);

}  // namespace MessengerRouter
