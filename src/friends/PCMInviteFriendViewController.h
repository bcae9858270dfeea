#pragma once
// PCMInviteFriendViewController: the invite-friends screen, made with the plain initialiser;
// isFromGameWebController marks that a game page opened it (after a successful share it goes
// back to that page) and pushFormDiscover that a channel did; isTask is the task code it completes
// after a share. The friends subsystem fills in the page.
#include <string>

#include "base/BaseViewController.h"

class PCMInviteFriendViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setIsFromGameWebController(bool value) { isFromGameWebController_ = value; }
    bool isFromGameWebController() const { return isFromGameWebController_; }
    void setPushFormDiscover(bool value) { pushFormDiscover_ = value; }
    bool pushFormDiscover() const { return pushFormDiscover_; }
    void setIsTask(const std::string& task) { isTask_ = task; }
    const std::string& isTask() const { return isTask_; }
    std::string typeName() const override { return "PCMInviteFriendViewController"; }

private:
    bool isFromGameWebController_ = false;
    bool pushFormDiscover_ = false;
    std::string isTask_;
};
