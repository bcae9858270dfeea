#include "flight/search/CalendarController.h"

#include "core/DisplayHelpers.h"
#include "core/SharedInstance.h"
#include "core/SharedSelf.h"
#include "flight/search/FlightLowestPriceModel.h"
#include "flight/search/PCMNWE+FlightSearch.h"
#include "flight/search/TRFlightSingleton.h"
#include "flight/search/VXDateAdditions.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Dispatch.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

double calendarScreenWidth() { return pf::Screen::main().bounds().width(); }
double calendarScreenHeight() { return pf::Screen::main().bounds().height(); }

// The floating prompt: a black, 0.6 transparent, rounded box with its title centred in it.
std::shared_ptr<pf::View> makeCalendarPrompt(const std::string& title) {
    const double w = calendarScreenWidth(), h = calendarScreenHeight();
    const int step = DisplayHelpers::fontStepForScreen();
    auto prompt = std::make_shared<pf::View>(pf::Rect{-w / 2, h - 50 - 64, w / 2, 50});
    prompt->backgroundColor = pf::Color::black();
    prompt->alpha = 0.6;
    prompt->layer().cornerRadius = 5;
    prompt->clipsToBounds = true;
    auto titleLabel = std::make_shared<pf::Label>();
    titleLabel->setFont(pf::Font::system(16 + step));
    titleLabel->setTextColor(pf::Color::white());
    titleLabel->setText(title);
    const pf::Size titleSize = titleLabel->sizeThatFits({0, 0});
    const double x = (w / 2 - titleSize.width) / 2;
    titleLabel->setFrame({x, (50 - titleSize.height) / 2, titleSize.width, titleSize.height});
    prompt->addSubview(titleLabel);
    auto tipLabel = std::make_shared<pf::Label>();
    tipLabel->setFont(pf::Font::system(10 + step));
    tipLabel->setTextColor(pf::Color::white());
    tipLabel->setFrame({x, titleLabel->frame().maxY(), 0, 0});
    prompt->addSubview(tipLabel);
    return prompt;
}

// Slides a prompt out to the right, then takes it off the window and runs `then`.
void slidePromptOut(const std::shared_ptr<pf::View>& prompt, double duration, std::function<void()> then) {
    if (!prompt) {
        if (then) then();
        return;
    }
    pf::animate(
        duration,
        [prompt] {
            pf::Rect f = prompt->frame();
            prompt->setFrame({calendarScreenWidth(), f.y(), f.width(), f.height()});
        },
        [prompt, then = std::move(then)](bool) {
            prompt->removeFromSuperview();
            if (then) then();
        });
}

}  // namespace

std::shared_ptr<CalendarController> CalendarController::shareInstance() {
    auto shared = sharedInstanceOf<CalendarController>([] { return new CalendarController(); });
    shared->lowPriceDict = pf::Value::makeDict();
    shared->isFromOther = false;
    shared->isFromData = true;
    return shared;
}

CalendarController::CalendarController() = default;

void CalendarController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    calendarView_ = VXCalendarView::create(view()->bounds());
    calendarView_->backgroundColor = pf::Color::white();
    calendarView_->delegate = std::static_pointer_cast<VXCalendarViewDelegate>(sharedSelf(this));
    view()->addSubview(calendarView_);
    isFromData = true;
}

void CalendarController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    shown_ = true;
    auto& cv = *calendarView_;
    cv.isRoundTrip = isRoundTrip;
    cv.isFromOther = isFromOther;
    cv.lowPriceDict = lowPriceDict;
    const double w = view()->bounds().width();
    const double h = calendarScreenHeight();
    const double today = pf::Clock::now();
    cv.setSelectedDate(departDate ? *departDate : today);
    cv.setFrame({0, 0, w, h - 64});
    setTitle(kTitle);
    if (isRoundTrip) {
        if (departDate && returnDate && *returnDate < *departDate) {
            returnDate = pf::Calendar::current().addDays(*departDate, 3);
        }
        cv.setReturnDate(returnDate);
        showPrompt(isFromYueBan ? kYueBanDepartPrompt : kDepartPrompt);
    }
    auto state = TRFlightSingleton::shareInstance();
    if (!isFromYueBan && !state->deparCityCode.empty() && !state->arriveCityCode.empty()) {
        getlowestPriceWithGoOrBack("go");
    }
    if (isPresentView) {
        if (!presentedHeader_) {
            presentedHeader_ = std::make_shared<pf::View>(pf::Rect{0, 0, w, 64});
            presentedHeader_->backgroundColor = pf::Color::white();
            auto title = std::make_shared<pf::Label>(pf::Rect{(w - 100) / 2, 0, 100, 64});
            title->setText(kPresentedTitle);
            title->setTextAlignment(pf::TextAlignment::Center);
            presentedHeader_->addSubview(title);
            auto arrow = std::make_shared<pf::ImageView>();
            arrow->setImage(pf::Image::named(kBackImage));
            const pf::Size size = arrow->image() ? arrow->image()->size() : pf::Size{20, 20};
            arrow->setFrame({15, (64 - size.height) / 2, size.width, size.height});
            presentedHeader_->addSubview(arrow);
            auto backButton = pf::Button::create();
            backButton->setFrame({0, 0, 100, 64});
            backButton->accessibilityLabel = "返回";
            backButton->addTarget(sharedSelf(this), &CalendarController::back, pf::ControlEvents::TouchUpInside);
            presentedHeader_->addSubview(backButton);
            view()->addSubview(presentedHeader_);
        }
        cv.setFrame({0, 64, w, h - 64});
        cv.setSelectedDate(state->departDate());
        if (buttonType == 1) cv.setReturnDate(state->returnDate());
        cv.isPresentAndRound = isPresentAndRound;
    }
    cv.reloadData();
}

void CalendarController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    shown_ = false;
    removePrompt();
}

void CalendarController::viewDidDisappear(bool animated) {
    BaseViewController::viewDidDisappear(animated);
    isRoundTrip = false;
    isFromSearchFlightVc = false;
    delegate.reset();
}

bool CalendarController::isShown() const { return shown_; }

void CalendarController::back() {
    auto keep = sharedSelf(this);
    if (isPresentView) {
        dismissViewController(true);
    } else if (auto nav = navigationController()) {
        nav->popViewController(true);
    }
}

// ---- Prices

void CalendarController::getlowestPriceWithGoOrBack(const std::string& direction) {
    const bool back = isPresentAndRound || direction == "back";
    auto state = TRFlightSingleton::shareInstance();
    const double today = pf::Clock::now();
    const PCMNWE::LowestPriceQuery query{
        .orgCity = back ? state->arriveCityCode : state->deparCityCode,
        .dstCity = back ? state->deparCityCode : state->arriveCityCode,
        .startDate = pf::DateFormatter::format(today, "yyyy-MM-dd"),
        .endDate = pf::DateFormatter::format(pf::Calendar::current().addDays(today, 30), "yyyy-MM-dd"),
    };
    // Only the newest request shows its prices: the way back's prices never give way to a late
    // answer for the way out.
    if (priceRequest_) priceRequest_->cancel();
    std::weak_ptr<CalendarController> weak = weakSelf(this);
    priceRequest_ = PCMNWE::getLowestPrice(query, [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self || reply.failed()) return;
        pf::Value table = pf::Value::makeDict();
        for (const auto& day : PCMNWE::lowestPriceDays(reply)) {
            if (day->depDate.empty()) continue;
            table.set(day->depDate, day->priceText());
        }
        self->calendarView_->lowPriceDict = table;
        self->calendarView_->reloadData();
    });
    requests().add(priceRequest_);
}

// ---- Picks

bool CalendarController::calendarViewShouldSelectDate(VXCalendarView& view, double date) {
    return date >= VXDateAdditions::beginningOfDay(pf::Clock::now(), view.calendar());
}

void CalendarController::calendarViewHeight(VXCalendarView&, double height) {
    if (auto d = delegate.lock()) d->calendarHeight(*this, height);
}

void CalendarController::calendarViewDidSelectDate(VXCalendarView& view, double date) {
    auto self = sharedSelf(this);
    auto state = TRFlightSingleton::shareInstance();
    if (isRoundTrip && isFromData) {
        if (!returnDate || date >= *returnDate) view.setReturnDate(std::nullopt);
        view.setSelectedDate(date);
        departDate = date;
        isFromData = false;
        const std::string second = isFromYueBan ? kYueBanReturnPrompt : kReturnPrompt;
        // The first prompt stays the screen's until it has gone, so that leaving the screen
        // meanwhile takes it off the window.
        slidePromptOut(coverView_, 0.5, [self, second] {
            if (self->isShown() && !self->isFromData) self->showPrompt(second);
        });
        if (!isFromYueBan) getlowestPriceWithGoOrBack("back");
        return;
    }
    if (isRoundTrip) {
        if (view.selectedDate() && date < *view.selectedDate()) {
            ProgressOverlayPCM::showError(kReturnTooEarly);
            return;
        }
        view.setReturnDate(date);
        state->setReturnDate(date);
        returnDate = date;
        state->setDepartDate(view.selectedDate());
        isFromData = true;
        if (!delegate.lock()) return;
        pf::dispatchAfter(kReturnAnswerDelay, [self] {
            auto prompt = self->coverView_;
            self->coverView_.reset();
            slidePromptOut(prompt, 0.3, nullptr);
            const auto& cv = *self->calendarView_;
            if (auto d = self->delegate.lock(); d && cv.selectedDate() && cv.returnDate()) {
                d->calendarDepartDateReturnDate(*self, *cv.selectedDate(), *cv.returnDate());
            }
        });
        return;
    }
    if (isPresentView && buttonType == 1 && state->departDate() &&
        date < VXDateAdditions::beginningOfDay(*state->departDate(), view.calendar())) {
        ProgressOverlayPCM::showError(kReturnTooEarly);
        return;
    }
    view.setSelectedDate(date);
    view.reloadData();
    if (auto d = delegate.lock()) d->calendarOnewayDateSelected(*this, date);
    if (onPick) onPick(date);
}

// ---- The floating prompt

void CalendarController::showPrompt(const std::string& title) {
    removePrompt();
    auto window = pf::Window::keyWindow();
    if (!window) return;
    auto prompt = makeCalendarPrompt(title);
    window->addSubview(prompt);
    coverView_ = prompt;
    const double w = calendarScreenWidth();
    pf::animate(0.5, [prompt, w] {
        pf::Rect f = prompt->frame();
        prompt->setFrame({w / 4, f.y(), f.width(), f.height()});
    });
}

void CalendarController::removePrompt() {
    if (coverView_) coverView_->removeFromSuperview();
    coverView_.reset();
}
