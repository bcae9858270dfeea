#pragma once
// PCMInviteFriendViewController: the invite-friends screen, made with the plain initialiser;
// isFromGameWebController marks that a game page opened it (after a successful share it goes
// back to that page) and pushFormDiscover that a channel did. The friends subsystem fills in the
// page.
#include <string>

#include "base/BaseViewController.h"

class PCMInviteFriendViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setIsFromGameWebController(bool value) { isFromGameWebController_ = value; }
    bool isFromGameWebController() const { return isFromGameWebController_; }
    void setPushFormDiscover(bool value) { pushFormDiscover_ = value; }
    bool pushFormDiscover() const { return pushFormDiscover_; }
    std::string typeName() const override { return "PCMInviteFriendViewController"; }

private:
    bool isFromGameWebController_ = false;
    bool pushFormDiscover_ = false;
};
