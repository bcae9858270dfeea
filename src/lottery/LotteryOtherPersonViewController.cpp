#include "lottery/LotteryOtherPersonViewController.h"

#include "core/GlobalUtils+Member.h"
#include "lottery/LotteryHistoryModel.h"
#include "lottery/LotteryOtherPersonHead.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"

std::string LotteryOtherPersonViewController::memberId() const { return model_ ? model_->memberId : std::string(); }

bool LotteryOtherPersonViewController::showsSelf() const {
    const std::string shown = memberId();
    return !shown.empty() && shown == GlobalUtils::getMemberId();
}

void LotteryOtherPersonViewController::buildHeader() {
    myheadview_ = std::make_shared<LotteryOtherPersonHead>(pf::Rect(0, 0, pf::Screen::main().bounds().width(), 80));
    myheadview_->setModel(model_);
    view()->addSubview(myheadview_);
}

void LotteryOtherPersonViewController::openFirstTab() {
    isSel_ = true;
    onType(*runningButton());
}
