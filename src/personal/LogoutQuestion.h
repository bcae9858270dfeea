#pragma once
// The question both logouts of the personal centre ask: "提示" / "确定要退出登录么?" with "取消"
// and "确定". "确定" stores NO under the member's administrator flag (`<memberId>admin`), then
// runs `confirmed` while the screen is there; "取消" does nothing.
#include <functional>

class BaseViewController;

namespace LogoutQuestion {

void ask(BaseViewController& screen, std::function<void()> confirmed);

}  // namespace LogoutQuestion
