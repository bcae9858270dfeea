#include "hotel/detail/HotelBaseRedViewController.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void HotelBaseRedViewController::viewDidLoad() {
    pf::ViewController::viewDidLoad();
    automaticallyAdjustsScrollViewInsets = false;
    edgesForExtendedLayout = pf::RectEdge::None;
    setHotelResultSortControllerNavigation();
}

void HotelBaseRedViewController::viewWillAppear(bool animated) {
    pf::ViewController::viewWillAppear(animated);
    setBarBackground(kRedBar);
}

void HotelBaseRedViewController::viewWillDisappear(bool animated) {
    pf::ViewController::viewWillDisappear(animated);
    setBarBackground(kPlainBar);
}

void HotelBaseRedViewController::setBarBackground(const char* image) {
    if (auto nav = navigationController()) nav->navigationBar()->setBackgroundImage(pf::Image::named(image));
}

void HotelBaseRedViewController::back() {
    setBarBackground(kPlainBar);
    if (auto nav = navigationController()) nav->popViewController(true);
}

void HotelBaseRedViewController::setHotelResultSortControllerNavigation() {
    auto button = std::make_shared<pf::Button>(pf::Rect(0, 0, 20, 20));
    auto arrow = pf::Image::named(kBackImage);
    button->setImage(arrow, pf::ControlState::Normal);
    button->setImage(arrow, pf::ControlState::Selected);
    button->accessibilityLabel = kBackLabel;
    button->addTarget(sharedSelf(this), &HotelBaseRedViewController::back, pf::ControlEvents::TouchUpInside);
    navigationItem()->setLeftBarButtonItem(pf::BarButtonItem::withCustomView(button));
}

void HotelBaseRedViewController::setHotelResultSortControllerNavigationWithTitle(const std::string& title) {
    auto label = std::make_shared<pf::Label>(pf::Rect(0, 0, 200, 20));
    label->setText(title);
    label->setTextColor(pf::Color::white());
    label->setFont(pf::Font::boldSystem(18 + DisplayHelpers::fontStepForScreen()));
    label->backgroundColor = pf::Color::clear();
    label->setTextAlignment(pf::TextAlignment::Center);
    navigationItem()->setTitleView(label);
}
