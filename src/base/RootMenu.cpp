#include "base/RootMenu.h"

#include "platform/controllers/ViewController.h"

bool RootMenu::isRootMenu(const std::shared_ptr<pf::ViewController>& vc) {
    return std::dynamic_pointer_cast<RootMenu>(vc) != nullptr;
}
