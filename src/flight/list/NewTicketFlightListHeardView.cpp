#include "flight/list/NewTicketFlightListHeardView.h"

#include <cstdio>
#include <map>

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/ProcessValue.h"
#include "core/SharedSelf.h"
#include "flight/list/FlightRowNotifications.h"
#include "flight/search/NewFlightModel.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

using namespace FlightRowNotifications;

ProcessValue<std::map<std::string, std::vector<std::string>>> heardGroupAirlineLists;

std::string lastFive(const std::string& time) {
    const size_t length = pf::utf16Length(time);
    return length <= 5 ? time : pf::substringFrom(time, length - 5);
}

std::shared_ptr<pf::Label> heardLabel(double size, pf::TextAlignment alignment, const pf::Color& color) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(pf::Font::system(size));
    label->setTextAlignment(alignment);
    label->setTextColor(color);
    return label;
}

}  // namespace

std::shared_ptr<NewTicketFlightListHeardView> NewTicketFlightListHeardView::newTicketFlightListHeardView() {
    auto view = std::make_shared<NewTicketFlightListHeardView>();
    view->heardBtn->addTarget(view, &NewTicketFlightListHeardView::btnClick, pf::ControlEvents::TouchUpInside);
    return view;
}

double NewTicketFlightListHeardView::rowHeight() {
    const int step = DisplayHelpers::fontStepForScreen();
    auto& metrics = pf::TextMetrics::current();
    return 38 + metrics.lineHeight(pf::Font::system(12 + step)) + metrics.lineHeight(pf::Font::system(20 + step)) + 18;
}

std::vector<std::string> NewTicketFlightListHeardView::groupAirlines() {
    std::vector<std::string> names;
    auto path = pf::Sandbox::pathForResource(kGroupAirlinesResource);
    if (!path) return names;
    // The bundle is read-only: each bundle's list is read once (every shown header asks).
    auto& readLists = *heardGroupAirlineLists;
    if (auto known = readLists.find(*path); known != readLists.end()) return known->second;
    auto text = pf::FileManager::readFile(*path);
    if (!text) return names;
    auto list = pf::Value::parseJson(*text);
    if (!list || !list->isArray()) return names;
    for (const auto& name : list->arr()) {
        if (name.isString()) names.push_back(name.asString());
    }
    readLists[*path] = names;
    return names;
}

NewTicketFlightListHeardView::NewTicketFlightListHeardView()
    : pf::View(pf::Rect{0, 0, DisplayHelpers::screenWidth(), rowHeight()}) {
    const int step = DisplayHelpers::fontStepForScreen();
    const pf::Color grey = pf::Color::rgb255(120, 120, 120);
    backgroundColor = pf::Color::white();
    startTimeLabel = heardLabel(20 + step, pf::TextAlignment::Left, pf::Color::black());
    stopTimeLabel = heardLabel(20 + step, pf::TextAlignment::Left, pf::Color::black());
    leaveAirPortLabel = heardLabel(12 + step, pf::TextAlignment::Left, grey);
    arriveAirPortLabel = heardLabel(12 + step, pf::TextAlignment::Left, grey);
    flightNoLabel = heardLabel(12 + step, pf::TextAlignment::Left, grey);
    nullCustomerLabel = heardLabel(12 + step, pf::TextAlignment::Left, grey);
    priceLable = heardLabel(18 + step, pf::TextAlignment::Right, pf::Color::rgb255(240, 60, 70));
    stateLabel = heardLabel(12 + step, pf::TextAlignment::Right, grey);
    midWayStation = heardLabel(8 + step, pf::TextAlignment::Center, pf::Color::rgb255(66, 193, 234));
    companyIcon = std::make_shared<pf::ImageView>();
    iconTypeImage = std::make_shared<pf::ImageView>();
    arrowPoint = std::make_shared<pf::ImageView>();
    arrowPoint->contentMode = pf::ContentMode::Center;
    line_ = std::make_shared<pf::View>();
    line_->backgroundColor = pf::Color::rgb255(230, 230, 230);
    for (const auto& v : std::vector<std::shared_ptr<pf::View>>{
             startTimeLabel, stopTimeLabel, leaveAirPortLabel, arriveAirPortLabel, flightNoLabel, nullCustomerLabel,
             priceLable, stateLabel, companyIcon, iconTypeImage, arrowPoint, midWayStation, line_}) {
        addSubview(v);
    }
    heardBtn = pf::Button::create();
    heardBtn->setFrame(frame());
    addSubview(heardBtn);
}

void NewTicketFlightListHeardView::layoutSubviews() {
    const double w = bounds().width(), h = bounds().height();
    const int step = DisplayHelpers::fontStepForScreen();
    auto& metrics = pf::TextMetrics::current();
    const double big = metrics.lineHeight(pf::Font::system(20 + step));
    const double small = metrics.lineHeight(pf::Font::system(12 + step));
    const double timeW = 62 + 3 * step;
    startTimeLabel->setFrame({15, 10, timeW, big});
    arrowPoint->setFrame({15 + timeW, 10, 60, big});
    midWayStation->setFrame({15 + timeW, 10 + arrowPointContentCenterY, 60, big / 2});
    stopTimeLabel->setFrame({15 + timeW + 60 + 8, 10, timeW, big});
    leaveAirPortLabel->setFrame({15, 10 + big + 2, timeW + 50, small});
    arriveAirPortLabel->setFrame({15 + timeW + 60 + 8, 10 + big + 2, w - (15 + timeW + 60 + 8) - 110, small});
    priceLable->setFrame({w - 125, 10, 110, big});
    stateLabel->setFrame({w - 125, 10 + big + 2, 110, small});
    const double bottom = h - 8 - small;
    companyIcon->setFrame({15, bottom + (small - 14) / 2, 14, 14});
    flightNoLabel->setFrame({33, bottom, 140, small});
    iconTypeImage->setFrame({175, bottom + (small - 14) / 2, 28, 14});
    nullCustomerLabel->setFrame({210, bottom, w - 225, small});
    line_->setFrame({0, h - 1, w, 1});
    heardBtn->setFrame(bounds());
    bringSubviewToFront(heardBtn);
}

void NewTicketFlightListHeardView::setNewflight(std::shared_ptr<NewFlightModel> flight) {
    newflight_ = std::move(flight);
    if (!newflight_) return;
    const NewFlightModel& f = *newflight_;
    const int step = DisplayHelpers::fontStepForScreen();

    arrowPoint->setImage(pf::Image::named(f.showsStop() ? "flightForward" : "time_arrow"));
    midWayStation->setText("");
    arrowPointContentCenterY = 0;

    startTimeLabel->setText(lastFive(f.departureTime));
    stopTimeLabel->setText(lastFive(f.arriveTime));
    leaveAirPortLabel->setText(f.depState());
    arriveAirPortLabel->setText(f.arrState());

    // Price and cabin.
    float price = f.cabins.empty() || !f.cabins.front() ? 0.0f : Amounts::floatValue(f.cabins.front()->adultTicketPrice);
    auto shown = std::make_shared<NewCabinModel>();
    std::vector<std::shared_ptr<NewCabinModel>> firstOrBusiness;
    for (const auto& cabin : f.cabins) {
        if (!cabin) continue;
        const float p = Amounts::floatValue(cabin->adultTicketPrice);
        if (p <= price) {
            price = p;
            shown = cabin;
        }
        if (cabin->isFirstOrBusiness()) firstOrBusiness.push_back(cabin);
    }
    const pf::Value selected = pf::UserDefaults::standard().objectForKey(kSelectedCabinKey);
    if (selected.isString() && selected.asString() == kFirstOrBusiness && !firstOrBusiness.empty()) {
        float lowest = 1000000000.0f;
        for (const auto& cabin : firstOrBusiness) {
            const float p = Amounts::floatValue(cabin->adultTicketPrice);
            if (p <= lowest) {
                lowest = p;
                shown = cabin;
            }
        }
        price = lowest;
    }
    char digits[64];
    std::snprintf(digits, sizeof digits, "¥ %.0f", double(price));
    pf::AttributedString priceText(digits);
    priceText.addFont(pf::Font::system(15 + step), {0, 1});
    priceText.addFont(pf::Font::system(10 + step), {1, 1});
    priceLable->setAttributedText(priceText);

    flightNoLabel->setText(f.airlineName + " " + f.flightNo);
    heardBtn->accessibilityLabel = flightNoLabel->text();
    companyIcon->setImage(pf::Image::named(pf::trimWhitespace(f.airlineName)));
    const auto group = groupAirlines();
    const bool inGroup = std::find(group.begin(), group.end(), f.airlineName) != group.end();
    iconTypeImage->setImage(pf::Image::named(inGroup ? "lanfan" : "partner"));
    nullCustomerLabel->setText("机型" + f.plantype);

    const float d = Amounts::floatValue(shown->discount);
    const std::string discount = discountText(shown->discount, false);
    if (shown->isFirstOrBusiness()) {
        stateLabel->setText(d >= 1 ? shown->cabinText + " 全价" : shown->cabinText + " " + discount + "折");
    } else {
        stateLabel->setText(d >= 1 ? std::string("经济舱 全价") : "经济舱 " + discount + "折");
    }
    setNeedsLayout();
}

void NewTicketFlightListHeardView::btnClick(pf::Button& button) {
    auto self = sharedSelf(this);
    if (auto d = delegate.lock()) d->newTicketFlightListHeardViewClick(*this, button);
}
