#include "flight/order/FlightCouponRulesPopup.h"

#include "flight/order/FlightOrderStyle.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

void FlightCouponRulesPopup::show(int kind) {
    if (list_) return;
    auto window = pf::Application::shared().keyWindow();
    if (!window) return;
    const double sw = FlightOrderStyle::screenWidth();
    const double sh = FlightOrderStyle::screenHeight();
    shelter_ = std::make_shared<pf::Label>(pf::Rect{0, 0, sw, sh});
    shelter_->backgroundColor = pf::Color::white(0.5);
    shelter_->alpha = 0.49;
    list_ = std::make_shared<pf::TableView>(pf::Rect{50, 80, sw - 100, sh - 130}, pf::TableViewStyle::Plain);
    list_->backgroundColor = pf::Color::white();
    auto header = std::make_shared<pf::View>(pf::Rect{0, 0, sw - 100, 45});
    auto title = std::make_shared<pf::Label>(pf::Rect{0, 0, sw - 100, 44});
    title->setTextAlignment(pf::TextAlignment::Center);
    title->setText(std::string(kind == 3 ? "红包" : "代金券") + "使用规则");
    header->addSubview(title);
    auto line = std::make_shared<pf::View>(pf::Rect{0, 44, sw - 100, 1});
    line->backgroundColor = pf::Color::lightGray();
    header->addSubview(line);
    list_->setTableHeaderView(header);
    auto footer = std::make_shared<pf::View>(pf::Rect{0, 0, sw - 100, sw / 320 * 44});
    footer->backgroundColor = pf::Color::white();
    auto know = pf::Button::create();
    know->setFrame({(sw - 100 - (sw - 150)) / 2, 0, sw - 150, sw / 320 * 44});
    know->layer().borderWidth = 0.5;
    know->layer().cornerRadius = 5;
    know->setTitle("我知道了", pf::ControlState::Normal);
    know->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
    know->titleLabel()->setFont(pf::Font::system(15));
    auto self = shared_from_this();
    know->addTarget(self, &FlightCouponRulesPopup::close, pf::ControlEvents::TouchUpInside);
    footer->addSubview(know);
    list_->setTableFooterView(footer);
    list_->setDataSource(self);
    list_->setDelegate(self);
    window->addSubview(shelter_);
    window->addSubview(list_);
    screenTouchable(false);
}

void FlightCouponRulesPopup::close() {
    if (shelter_) shelter_->removeFromSuperview();
    if (list_) list_->removeFromSuperview();
    shelter_ = nullptr;
    list_ = nullptr;
    screenTouchable(true);
}

void FlightCouponRulesPopup::screenTouchable(bool on) {
    auto screen = screen_.lock();
    if (!screen) return;
    screen->view()->userInteractionEnabled = on;
    if (auto nav = screen->navigationController()) nav->navigationBar()->userInteractionEnabled = on;
}

std::shared_ptr<pf::TableViewCell> FlightCouponRulesPopup::cellForRowAtIndexPath(pf::TableView& table,
                                                                                 const pf::IndexPath&) {
    auto cell = table.dequeueReusableCell("UseInfo");
    if (!cell) cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "UseInfo");
    return cell;
}

void FlightCouponRulesPopup::didSelectRowAtIndexPath(pf::TableView& table, const pf::IndexPath& path) {
    table.deselectRow(path, true);
}

void FlightCouponRulesPopup::willDisplayCell(pf::TableView&, pf::TableViewCell& cell, const pf::IndexPath& path) {
    if (path.section == 0) cell.backgroundColor = pf::Color::clear();
}
