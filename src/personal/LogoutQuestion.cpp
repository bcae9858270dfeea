#include "personal/LogoutQuestion.h"

#include "base/BaseViewController.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/foundation/UserDefaults.h"

void LogoutQuestion::ask(BaseViewController& screen, std::function<void()> confirmed) {
    std::weak_ptr<BaseViewController> weak = weakSelf(&screen);
    screen.showAlertViewWithTitle("提示", "确定要退出登录么?", {"确定"}, "取消",
                                  [weak, confirmed = std::move(confirmed)](long index) {
                                      if (index != 1 || !weak.lock()) return;
                                      auto& defaults = pf::UserDefaults::standard();
                                      defaults.setBool(GlobalUtils::getMemberId() + "admin", false);
                                      defaults.synchronize();
                                      confirmed();
                                  });
}
