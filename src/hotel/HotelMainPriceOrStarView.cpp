#include "hotel/HotelMainPriceOrStarView.h"

#include <cstdio>
#include <cstdlib>

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "hotel/BaseDoubleSlider.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

const char* const kPriceLabels[] = {"¥0", "¥150", "¥300", "¥500", "¥800", "不限"};
const char* const kStarTitles[] = {"不限", "三星/舒适", "四星/高档", "五星/豪华"};
const char* const kDistanceTitles[] = {"不限", "1公里内", "4公里内", "8公里内"};
const pf::Color kPickerBlue = pf::Color::rgb255(57, 179, 229);

// A figure of the picker's dictionary (a number, or a text such as "-1" or "4000") by its integer
// value.
long integerOf(const pf::Value& value) { return Amounts::leadingInteger(Amounts::sentText(value)); }

std::shared_ptr<pf::Label> pickerLabel(const std::string& text, const pf::Rect& frame, const pf::Font& font) {
    auto label = std::make_shared<pf::Label>(frame);
    label->setText(text);
    label->setFont(font);
    return label;
}

}  // namespace

HotelMainPriceOrStarView::HotelMainPriceOrStarView(const pf::Rect& frame) : pf::View(frame) {}

HotelMainPriceOrStarView::Summary HotelMainPriceOrStarView::summaryOf(const pf::Value& result) {
    Summary s;
    for (const auto& star : result["starRank"].arr()) {
        const std::string title = star.toString();
        const char* code = title == "五星" ? "1" : title == "四星" ? "2" : title == "三星" ? "3" : "";
        if (*code) s.starCodes += (s.starCodes.empty() ? "" : ",") + std::string(code);
        s.starText += title;
    }
    s.low = integerOf(result["minSliderValue"]);
    s.high = integerOf(result["maxSliderValue"]);
    if (s.low == 0 && s.high == -1) {
        s.priceText = "不限价格";
    } else if (s.high == -1) {
        s.priceText = pf::format("¥%ld以上", s.low);
    } else {
        s.priceText = pf::format("¥%ld-¥%ld", s.low, s.high);
    }
    return s;
}

bool HotelMainPriceOrStarView::Summary::narrowed() const {
    return starText != kNoStarLimit || priceText != "不限价格";
}

std::string HotelMainPriceOrStarView::Summary::label(const std::string& none) const {
    if (!narrowed()) return none;
    if (priceText == "不限价格") return starText;
    if (starText == kNoStarLimit) return priceText;
    return priceText + "," + starText;
}

std::shared_ptr<HotelMainPriceOrStarView> HotelMainPriceOrStarView::hotelMainPriceOrStarView() {
    return std::make_shared<HotelMainPriceOrStarView>(pf::Rect(0, 0, 320, 210));
}

void HotelMainPriceOrStarView::initSubViews() {
    const double W = DisplayHelpers::screenWidth();
    const int k = DisplayHelpers::fontStepForScreen();
    const pf::Font font = pf::Font::system(14 + k);
    const double rowWidth = W - 40;
    auto self = sharedSelf(this);

    // Price row.
    auto priceTitle = pickerLabel("价格", pf::Rect(20, 10, rowWidth, 30), font);
    addSubview(priceTitle);
    auto priceRow = std::make_shared<pf::View>(pf::Rect(20, priceTitle->frame().maxY() + 10, rowWidth, 30));
    priceRow->backgroundColor = pf::Color::clear();
    addSubview(priceRow);
    auto& metrics = pf::TextMetrics::current();
    const double E = metrics.widthOf("¥0", font);
    const double I = metrics.widthOf("不限", font);
    const double interval = (rowWidth - E / 2 - I / 2) / 5;
    auto circle = pf::Image::named("priceCircle");
    const pf::Size c = circle ? circle->size() : pf::Size{5, 5};
    auto handle = pf::Image::named(BaseDoubleSlider::kHandleImage);
    const double h = handle ? handle->size().width : 24;
    std::vector<std::string> stops;
    for (int i = 0; i < 6; ++i) {
        const double x = E / 2 + i * interval;
        auto label = pickerLabel(kPriceLabels[i], pf::Rect(), font);
        label->sizeToFit();
        const double labelWidth = label->bounds().width();
        label->setFrame(pf::Rect(x - labelWidth / 2, 0, labelWidth, 30 - c.height));
        priceRow->addSubview(label);
        auto dot = std::make_shared<pf::ImageView>(circle);
        dot->setFrame(pf::Rect(x - c.width / 2, 30 - c.height, c.width, c.height));
        priceRow->addSubview(dot);
        char text[32];
        std::snprintf(text, sizeof text, "%f", x + (h - E) / 2);
        stops.emplace_back(text);
    }
    auto slider = std::make_shared<BaseDoubleSlider>(
        pf::Rect(E / 2 + 20 - h / 2, priceRow->frame().maxY() + 10, h + rowWidth - (E + I) / 2, 30), 0, 100, 1);
    slider->pointArray = stops;
    slider->addTarget(self, &HotelMainPriceOrStarView::valueChangedForDoubleSlider, pf::ControlEvents::ValueChanged);
    slider->accessibilityIdentifier = kSliderId;
    addSubview(slider);
    doubleSlider_ = slider;

    // Star and distance rows.
    const double b = (rowWidth - 30) / 4;
    auto makeRow = [&](const char* const* titles, std::vector<std::shared_ptr<pf::Button>>& buttons, double y,
                       void (HotelMainPriceOrStarView::*action)(pf::Button&)) {
        auto row = std::make_shared<pf::View>(pf::Rect(20, y, rowWidth, 30));
        row->backgroundColor = pf::Color::clear();
        buttons.clear();
        for (int tag = 0; tag < 4; ++tag) {
            auto button = std::make_shared<pf::Button>(pf::Rect((b + 10) * tag, 0, b, 30));
            button->tag = tag;
            button->backgroundColor = pf::Color::clear();
            button->setTitle(titles[tag], pf::ControlState::Normal);
            button->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
            button->setTitleColor(kPickerBlue, pf::ControlState::Selected);
            button->titleLabel()->setFont(font);
            button->setBackgroundImage(pf::Image::named("borderWhiteL"), pf::ControlState::Normal);
            button->setBackgroundImage(pf::Image::named("borderL"), pf::ControlState::Selected);
            button->addTarget(self, action, pf::ControlEvents::TouchUpInside);
            row->addSubview(button);
            buttons.push_back(button);
        }
        return row;
    };
    auto starTitle = pickerLabel("星级", pf::Rect(20, slider->frame().maxY() + 10, rowWidth, 30), font);
    addSubview(starTitle);
    auto starRow = makeRow(kStarTitles, starRank_, starTitle->frame().maxY() + 10,
                           &HotelMainPriceOrStarView::selectStarLevel);
    starRow->accessibilityIdentifier = kStarRowId;
    addSubview(starRow);
    auto distanceTitle = pickerLabel("距离", pf::Rect(20, starRow->frame().maxY() + 10, rowWidth, 30), font);
    auto distanceRow = makeRow(kDistanceTitles, distanceArray_, distanceTitle->frame().maxY() + 10,
                               &HotelMainPriceOrStarView::selectDistanceLevel);
    distanceRow->accessibilityIdentifier = kDistanceRowId;
    double last = starRow->frame().maxY();
    if (haveDistance) {
        addSubview(distanceTitle);
        addSubview(distanceRow);
        last = distanceRow->frame().maxY();
    }

    auto sure = std::make_shared<pf::Button>(pf::Rect(20, last + 20, rowWidth, 40));
    sure->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Normal);
    sure->setBackgroundImage(pf::Image::named("me_home_order_button"), pf::ControlState::Highlighted);
    sure->setTitle(kConfirmTitle, pf::ControlState::Normal);
    sure->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    sure->titleLabel()->setFont(pf::Font::system(17 + k));
    sure->addTarget(self, &HotelMainPriceOrStarView::sureBtnClick, pf::ControlEvents::TouchUpInside);
    addSubview(sure);
    setFrame(pf::Rect(0, 0, W, sure->frame().maxY() + 20));

    showPreviousChoice();
}

void HotelMainPriceOrStarView::showPreviousChoice() {
    auto slider = doubleSlider_.lock();
    if (DisplayHelpers::isEmptyValue(dictionary)) {
        if (slider) slider->moveSlidersToPosition(0, 100, false);
        starRank_[0]->setSelected(true);
        distanceArray_[3]->setSelected(true);
        return;
    }
    if (slider) {
        slider->moveSlidersToPosition(tranformPriceTosliderValues(integerOf(dictionary["minSliderValue"])),
                                      tranformPriceTosliderValues(integerOf(dictionary["maxSliderValue"])), false);
    }
    for (const auto& button : starRank_) button->setSelected(isSelectedOfBtn(*button, dictionary["starRank"]));
    const pf::Value& distance = dictionary["distance"];
    if (distance.isNil()) return;
    const std::string text = distance.toString();
    if (text == "-1") {
        distanceArray_[0]->setSelected(true);
        return;
    }
    const std::string kilometres = std::to_string(integerOf(distance) / 1000);
    for (size_t i = 1; i < distanceArray_.size(); ++i) {
        if (pf::hasPrefix(distanceArray_[i]->titleForState(pf::ControlState::Normal), kilometres)) {
            distanceArray_[i]->setSelected(true);
        }
    }
}

// ---- Taps ----

void HotelMainPriceOrStarView::selectStarLevel(pf::Button& button) {
    button.setSelected(!button.isSelected());
    if (button.tag == 0 && button.isSelected()) {
        for (size_t i = 1; i < starRank_.size(); ++i) starRank_[i]->setSelected(false);
    }
    bool anyClass = false;
    for (size_t i = 1; i < starRank_.size(); ++i) anyClass = anyClass || starRank_[i]->isSelected();
    if (anyClass) starRank_[0]->setSelected(false);
}

void HotelMainPriceOrStarView::selectDistanceLevel(pf::Button& button) {
    button.setSelected(!button.isSelected());
    if (!button.isSelected()) return;
    for (const auto& other : distanceArray_) {
        if (other.get() != &button) other->setSelected(false);
    }
}

void HotelMainPriceOrStarView::sureBtnClick() {
    auto slider = doubleSlider_.lock();
    const long low = slider ? long(slider->minSelectedValue()) : 0;
    const long high = slider ? long(slider->maxSelectedValue()) : 100;
    const long kilometres = returnDistance();
    pf::Value result = pf::Value::makeDict({
        {"minSliderValue", matchPriceWithSliderValue(low)},
        {"maxSliderValue", matchPriceWithSliderValue(high)},
        {"starRank", querySelectedStarRank()},
        {"distance", kilometres == -1 ? std::string("-1") : std::to_string(kilometres * 1000)},
    });
    if (auto listener = delegate.lock()) listener->postValueWithDictionary(result);
}

// ---- Conversions ----

double HotelMainPriceOrStarView::tranformPriceTosliderValues(long price) {
    switch (price) {
        case 0: return 0;
        case 150: return 20;
        case 300: return 40;
        case 500: return 60;
        case 800: return 80;
        default: return 100;
    }
}

Routes::HotelPriceChoice HotelMainPriceOrStarView::choiceOf(const pf::Value& dictionary) {
    Routes::HotelPriceChoice choice;
    choice.minSliderValue = integerOf(dictionary["minSliderValue"]);
    choice.maxSliderValue = integerOf(dictionary["maxSliderValue"]);
    for (const auto& star : dictionary["starRank"].arr()) choice.starRank.push_back(star.toString());
    choice.distance = dictionary["distance"].toString();
    return choice;
}

pf::Value HotelMainPriceOrStarView::dictionaryOf(const Routes::HotelPriceChoice& choice) {
    pf::Value stars = pf::Value::makeArray();
    for (const auto& star : choice.starRank) stars.push(star);
    return pf::Value::makeDict({{"minSliderValue", choice.minSliderValue},
                                {"maxSliderValue", choice.maxSliderValue},
                                {"starRank", stars},
                                {"distance", choice.distance}});
}

long HotelMainPriceOrStarView::matchPriceWithSliderValue(long sliderValue) {
    switch (sliderValue) {
        case 0: return 0;
        case 20: return 150;
        case 40: return 300;
        case 60: return 500;
        case 80: return 800;
        default: return -1;
    }
}

std::string HotelMainPriceOrStarView::matchStarRankWithTag(long tag) {
    switch (tag) {
        case 0: return kNoStarLimit;
        case 1: return "三星";
        case 2: return "四星";
        case 3: return "五星";
        default: return "不限";
    }
}

pf::Value HotelMainPriceOrStarView::querySelectedStarRank() const {
    pf::Value list = pf::Value::makeArray();
    for (const auto& button : starRank_) {
        if (button->isSelected()) list.push(matchStarRankWithTag(button->tag));
    }
    if (list.empty()) list.push(kNoStarLimit);
    return list;
}

long HotelMainPriceOrStarView::returnDistance() const {
    for (const auto& button : distanceArray_) {
        if (!button->isSelected()) continue;
        const std::string title = button->titleForState(pf::ControlState::Normal);
        const size_t length = pf::utf16Length(title);
        if (length < 3) return -1;
        return Amounts::leadingInteger(pf::substringTo(title, length - 2));
    }
    return -1;
}

bool HotelMainPriceOrStarView::isSelectedOfBtn(const pf::Button& button, const pf::Value& list) {
    const std::string prefix = pf::substringTo(button.titleForState(pf::ControlState::Normal), 2);
    for (const auto& element : list.arr()) {
        const std::string text = element.toString();
        if (text == prefix) return true;
        if (prefix == "不限" && text == kNoStarLimit) return true;
    }
    return false;
}
