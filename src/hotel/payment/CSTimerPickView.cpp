#include "hotel/payment/CSTimerPickView.h"

#include "core/SharedSelf.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/Screen.h"
#include "platform/controllers/ViewController.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "widgets/RootViewHost.h"

std::shared_ptr<CSTimerPickView> CSTimerPickView::initWithPickerViewForTime(
    const std::vector<std::string>& times, std::weak_ptr<CSTimerPickViewDelegate> delegate) {
    auto sheet = std::make_shared<CSTimerPickView>();
    sheet->times_ = times;
    if (!times.empty()) sheet->selectedTime_ = times.front();
    sheet->delegate_ = std::move(delegate);
    sheet->build();
    return sheet;
}

CSTimerPickView::CSTimerPickView() : pf::View(pf::Screen::main().bounds()) {}

void CSTimerPickView::build() {
    auto self = sharedSelf(this);
    const pf::Size screen = pf::Screen::main().bounds().size;
    maskBtn_ = pf::Button::create();
    maskBtn_->setFrame(pf::Rect(0, 0, screen.width, screen.height));
    maskBtn_->backgroundColor = pf::Color::black();
    maskBtn_->alpha = 0.5;
    maskBtn_->accessibilityLabel = "关闭";
    maskBtn_->addTarget(self, &CSTimerPickView::tapCancel, pf::ControlEvents::TouchUpInside);
    addSubview(maskBtn_);

    auto panel = std::make_shared<pf::View>(pf::Rect(0, screen.height - kPanelHeight, screen.width, kPanelHeight));
    panel->backgroundColor = pf::Color::white();
    addSubview(panel);
    const pf::Color red = pf::Color::rgb255(240, 60, 70);
    auto cancel = pf::Button::create();
    cancel->setFrame(pf::Rect(0, 0, 70, 44));
    cancel->setTitle(kCancelTitle, pf::ControlState::Normal);
    cancel->setTitleColor(red, pf::ControlState::Normal);
    cancel->addTarget(self, &CSTimerPickView::pickerViewDoCancel, pf::ControlEvents::TouchUpInside);
    panel->addSubview(cancel);
    auto sure = pf::Button::create();
    sure->setFrame(pf::Rect(screen.width - 70, 0, 70, 44));
    sure->setTitle(kSureTitle, pf::ControlState::Normal);
    sure->setTitleColor(red, pf::ControlState::Normal);
    sure->addTarget(self, &CSTimerPickView::pickerViewDoSure, pf::ControlEvents::TouchUpInside);
    panel->addSubview(sure);
    auto picker = std::make_shared<pf::PickerView>(pf::Rect(0, 44, screen.width, 216));
    picker->tag = kPickerTag;
    picker->accessibilityIdentifier = kWheelId;
    picker->setDataSource(std::static_pointer_cast<pf::PickerViewDataSource>(self));
    picker->setDelegate(std::static_pointer_cast<pf::PickerViewDelegate>(self));
    panel->addSubview(picker);
    datePicker_ = picker;
}

long CSTimerPickView::currentYear() const { return pf::Calendar::current().components(pf::Clock::now()).year; }

void CSTimerPickView::setNumberOfComponents(long count) {
    numberOfComponents_ = count;
    if (yearMonth()) {
        selectedYear_ = currentYear();
        selectedMonth_ = 1;
        selectedTime_ = pf::format("%04ld-%02d", selectedYear_, 1);
    }
    if (auto picker = datePicker()) {
        picker->reloadAllComponents();
        for (long c = 0; c < picker->numberOfComponents(); ++c) picker->selectRow(0, c, false);
    }
}

void CSTimerPickView::showInView() {
    if (auto host = RootViewHost::view()) host->addSubview(self());
}

void CSTimerPickView::pickerViewDoSure() {
    if (auto d = delegate_.lock()) d->sureBtnClickedCatchTime(selectedTime_);
    tapCancel();
}

void CSTimerPickView::pickerViewDoCancel() { tapCancel(); }

void CSTimerPickView::tapCancel() {
    if (hiding_) return;
    hiding_ = true;
    const pf::Size screen = pf::Screen::main().bounds().size;
    auto self = sharedSelf(this);
    pf::animate(
        kHideDuration,
        [self, screen] {
            self->maskBtn_->setFrame(pf::Rect(0, screen.height, screen.width, 0));
            self->alpha = 0;
        },
        [self](bool) { self->removeFromSuperview(); });
}

long CSTimerPickView::numberOfComponentsInPickerView(pf::PickerView&) { return yearMonth() ? 2 : 1; }

long CSTimerPickView::numberOfRowsInComponent(pf::PickerView&, long component) {
    if (yearMonth()) return component == 0 ? kYears : 12;
    return kListRepeats * long(times_.size());
}

std::string CSTimerPickView::titleForRow(pf::PickerView&, long row, long component) {
    if (yearMonth()) return std::to_string(component == 0 ? currentYear() + row : row + 1);
    if (times_.empty()) return "";
    return times_[size_t(row) % times_.size()];
}

std::shared_ptr<pf::View> CSTimerPickView::viewForRow(pf::PickerView& pickerView, long row, long component,
                                                      std::shared_ptr<pf::View> reusingView) {
    const double w = pf::Screen::main().bounds().size.width;
    auto label = std::dynamic_pointer_cast<pf::Label>(reusingView);
    if (!label) label = std::make_shared<pf::Label>();
    label->setFrame(yearMonth() ? pf::Rect(0, 0, w / 2, 50) : pf::Rect(50, 0, w - 100, 50));
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setText(titleForRow(pickerView, row, component));
    return label;
}

double CSTimerPickView::widthForComponent(pf::PickerView&, long) {
    const double w = pf::Screen::main().bounds().size.width;
    return yearMonth() ? w / 2 : w;
}

void CSTimerPickView::didSelectRow(pf::PickerView&, long row, long component) {
    if (yearMonth()) {
        if (component == 0) selectedYear_ = currentYear() + row;
        else selectedMonth_ = row + 1;
        selectedTime_ = pf::format("%04ld-%02ld", selectedYear_, selectedMonth_);
        return;
    }
    if (!times_.empty()) selectedTime_ = times_[size_t(row) % times_.size()];
}
