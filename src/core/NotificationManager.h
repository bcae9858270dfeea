#pragma once
// NotificationManager: the process-wide holder of `isTask`, a pending reason or task code passed
// between screens: the reason of a forced logout ("8000", "9998", "9000"), "" once a member has
// logged in again, "QYXX" before the company discovery page, "medal" for the community's back
// action, and task codes that some forms send with their saves. nil until first set; it survives
// a rebuild of the root screen. Main thread only.
#include <memory>
#include <optional>
#include <string>

class NotificationManager {
public:
    static std::shared_ptr<NotificationManager> shareManager();

    const std::optional<std::string>& isTask() const { return isTask_; }
    void setIsTask(std::optional<std::string> task) { isTask_ = std::move(task); }
    // The code forms send as their `isTask` field: the text when it is set and not empty.
    std::optional<std::string> pendingTask() const {
        return isTask_ && !isTask_->empty() ? isTask_ : std::nullopt;
    }

    NotificationManager(const NotificationManager&) = delete;
    NotificationManager& operator=(const NotificationManager&) = delete;

private:
    NotificationManager() = default;
    std::optional<std::string> isTask_;
};
