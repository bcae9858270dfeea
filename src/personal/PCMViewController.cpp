#include "personal/PCMViewController.h"

#include "base/Router.h"
#include "base/Routes.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/UserDefaults.h"

void PCMViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    auto& defaults = pf::UserDefaults::standard();
    if (defaults.objectForKey("loginNumber").toString() == "1" && !defaults.boolForKey("isNewConsumer")) {
        defaults.setBool("isNewConsumer", true);
        defaults.synchronize();
        Router::perform(Routes::kRegistrationCard,
                        pf::Value::makeDict({{"number", defaults.objectForKey("regisNumber").toString()}}));
    }
}

void PCMViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, true);
    auto& defaults = pf::UserDefaults::standard();
    defaults.setString("firstLoad", "NO");
    defaults.synchronize();
}

void PCMViewController::backHome() {
    if (auto nav = navigationController()) nav->popViewController(false);
}
