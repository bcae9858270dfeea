#include "orders/InsurancePage.h"

#include "base/BaseViewController.h"
#include "orders/OrderViewKit.h"
#include "platform/controllers/NavigationController.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/ui/WebView.h"

namespace InsurancePage {

void push(pf::ViewController& from) {
    auto nav = from.navigationController();
    if (!nav) return;
    auto page = std::make_shared<BaseViewController>();
    page->setTitle(kTitle);
    auto web = std::make_shared<pf::WebView>(
        pf::Rect{0, 0, OrderViewKit::screenWidth(), OrderViewKit::screenHeight()});
    web->backgroundColor = pf::Color::white();
    web->scalesPageToFit = true;
    const std::string bundle = pf::Sandbox::bundlePath();
    web->loadHTMLString(pf::FileManager::readFile(bundle + "/insurance.html").value_or(""), "file://" + bundle + "/");
    page->view()->addSubview(web);
    nav->pushViewController(page, true);
}

}  // namespace InsurancePage
