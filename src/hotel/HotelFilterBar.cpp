#include "hotel/HotelFilterBar.h"

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/ZqvBaseModel.h"
#include "hotel/HotelAdministrativeModel.h"
#include "hotel/HotelBusinessModel.h"
#include "hotel/HotelPriceStarSheet.h"
#include "hotel/HotelQueryModel.h"
#include "hotel/SubwaySortModel.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

namespace {

struct SortRow {
    const char* title;
    const char* code;
};
constexpr SortRow kSortRows[] = {
    {"推荐排序", "6"}, {"价格从低到高", "1"}, {"价格从高到低", "2"}, {"距离从近到远", "5"}};
constexpr const char* kBarImages[] = {"bottomSort", "starPrice", "bottomFilter"};

// The row of a sort title; a title not in the table counts as row 0.
long sortRowOfTitle(const std::string& title) {
    for (long i = 0; i < 4; ++i) {
        if (title == kSortRows[i].title) return i;
    }
    return 0;
}

int barFontStep() { return DisplayHelpers::fontStepForScreen(); }
pf::Size barScreen() { return pf::Screen::main().bounds().size; }

// A stored label: the text when the user default is a non-empty string.
std::optional<std::string> storedLabel(const char* key) {
    const pf::Value v = pf::UserDefaults::standard().objectForKey(key);
    if (v.isString() && !v.asString().empty()) return v.asString();
    return std::nullopt;
}

}  // namespace

HotelFilterBar::HotelFilterBar(std::shared_ptr<HotelQueryModel> query, std::shared_ptr<pf::Value> diction,
                               std::shared_ptr<pf::Value> dictionary, Style style,
                               std::weak_ptr<HotelFilterBarDelegate> delegate)
    : query_(std::move(query)),
      diction_(std::move(diction)),
      dictionary_(std::move(dictionary)),
      style_(style),
      delegate_(std::move(delegate)) {
    sortRows_ = {kSortRows[0].title, kSortRows[1].title, kSortRows[2].title};
    if (!query_->latitude.empty()) sortRows_.emplace_back(kByDistance);
}

HotelFilterBar::~HotelFilterBar() {
    if (auto sheet = sortView_.lock()) sheet->removeFromSuperview();
    if (auto cover = coverView_.lock()) cover->removeFromSuperview();
    if (priceSheet_) priceSheet_->close();
}

std::string HotelFilterBar::cut(const std::string& text, size_t limit) {
    if (limit == 0 || pf::toUtf16(text).size() <= limit) return text;
    return pf::substringTo(text, limit) + "...";
}

// ---- The bar ----

std::shared_ptr<pf::View> HotelFilterBar::build(const pf::Rect& frame) {
    const double w = frame.width();
    const double h = frame.height();
    bar_ = std::make_shared<pf::View>(frame);
    bar_->backgroundColor = pf::Color::rgb255(64, 72, 82);
    std::weak_ptr<HotelFilterBar> weak = weak_from_this();
    const std::string titles[] = {kAreaTitle, query_->latitude.empty() ? kPriceTitle : kPriceDistanceTitle,
                                  kRecommended};
    for (long i = 0; i < 3; ++i) {
        auto button = std::make_shared<pf::Button>(pf::Rect(double(i) * w / 3, 0, w / 3, h));
        button->tag = 10 + i;
        button->accessibilityIdentifier = kBarButtonId + std::to_string(i);
        button->addAction(
            [weak](pf::Control& sender) {
                if (auto s = weak.lock()) s->buttonTapped(static_cast<pf::Button&>(sender));
            },
            pf::ControlEvents::TouchUpInside);
        auto image = pf::Image::named(kBarImages[i]);
        const pf::Size size = image ? image->size() : pf::Size{20, 20};
        auto icon = std::make_shared<pf::ImageView>(image);
        icon->setFrame(pf::Rect((w / 3 - size.width) / 2, 10, size.width, size.height));
        icon->userInteractionEnabled = false;
        button->addSubview(icon);
        auto label = std::make_shared<pf::Label>(pf::Rect(0, icon->frame().maxY(), w / 3, h - icon->frame().maxY()));
        label->tag = 20 + i;
        label->setText(titles[i]);
        label->setFont(pf::Font::system(12 + barFontStep()));
        label->setTextAlignment(pf::TextAlignment::Center);
        label->setTextColor(pf::Color::white());
        label->userInteractionEnabled = false;
        button->addSubview(label);
        bar_->addSubview(button);
    }
    restoreLabels();
    return bar_;
}

void HotelFilterBar::setLabel(long index, const std::string& text) {
    if (!bar_) return;
    if (auto label = std::dynamic_pointer_cast<pf::Label>(bar_->viewWithTag(20 + index))) label->setText(text);
}

void HotelFilterBar::restoreLabels() {
    if (auto zone = storedLabel(kZoneNameKey)) setLabel(0, cut(*zone, style_.zoneNameLimit));
    if (auto price = storedLabel(kPriceLabelKey)) setLabel(1, *price);
    auto sort = storedLabel(kSortTitleKey);
    if (sort) setLabel(2, *sort);
    sectionViewSelected_ = sortRowOfTitle(sort.value_or(""));
}

void HotelFilterBar::buttonTapped(pf::Button& button) {
    switch (button.tag) {
        case 10:
            if (auto d = delegate_.lock()) d->filterBarOpenArea();
            break;
        case 11: openPicker(); break;
        case 12: openSortMenu(); break;
        default: break;
    }
}

// ---- Sort menu ----

void HotelFilterBar::openSortMenu() {
    auto window = pf::Window::keyWindow();
    if (!window || sortView_.lock()) return;
    const pf::Size screen = barScreen();
    const double w = screen.width;
    const int k = barFontStep();
    std::weak_ptr<HotelFilterBar> weak = weak_from_this();
    auto cover = std::make_shared<pf::Button>(pf::Rect(0, 0, w, screen.height));
    cover->backgroundColor = pf::Color::black();
    cover->alpha = 0;
    cover->accessibilityIdentifier = kSortCoverId;
    cover->accessibilityLabel = "关闭";  // a tap outside the menu closes it
    cover->addAction(
        [weak](pf::Control&) {
            if (auto s = weak.lock()) s->closeSortMenu();
        },
        pf::ControlEvents::TouchUpInside);
    window->addSubview(cover);
    coverView_ = cover;
    const double height = kSortRowHeight * double(sortRows_.size());
    auto sheet = std::make_shared<pf::View>(pf::Rect(0, screen.height, w, height));
    sheet->backgroundColor = pf::Color::white();
    for (size_t i = 0; i < sortRows_.size(); ++i) {
        const double y = kSortRowHeight * double(i);
        auto row = std::make_shared<pf::Button>(pf::Rect(0, y, w, kSortRowHeight));
        row->tag = long(i);
        row->backgroundColor = pf::Color::clear();
        row->addAction(
            [weak, i](pf::Control&) {
                if (auto s = weak.lock()) s->sortChosen(long(i));
            },
            pf::ControlEvents::TouchUpInside);
        sheet->addSubview(row);
        auto title = std::make_shared<pf::Label>(pf::Rect(20, y, w / 2 - 20, kSortRowHeight));
        title->setText(sortRows_[i]);
        title->setFont(pf::Font::system(14 + k));
        title->setTextColor(pf::Color::black());
        title->userInteractionEnabled = false;
        sheet->addSubview(title);
        auto checkImage = pf::Image::named("hotelSortBlueCheck");
        const pf::Size size = checkImage ? checkImage->size() : pf::Size{16, 12};
        auto check = std::make_shared<pf::ImageView>(checkImage);
        check->setFrame(pf::Rect(w - 20 - size.width, y + (kSortRowHeight - size.height) / 2, size.width, size.height));
        check->hidden = long(i) != sectionViewSelected_;
        check->accessibilityIdentifier = kSortCheckId;
        check->userInteractionEnabled = false;
        sheet->addSubview(check);
        auto line = std::make_shared<pf::View>(pf::Rect(20, y + 59, w - 40, 1));
        line->backgroundColor = pf::Color::rgb255(217, 217, 217);
        line->userInteractionEnabled = false;
        sheet->addSubview(line);
    }
    window->addSubview(sheet);
    sortView_ = sheet;
    pf::animate(kSheetSeconds, [sheet, cover, height] {
        pf::Rect f = sheet->frame();
        f.origin.y -= height;
        sheet->setFrame(f);
        cover->alpha = 0.5;
    });
}

void HotelFilterBar::closeSortMenu() {
    auto sheet = sortView_.lock();
    auto cover = coverView_.lock();
    sortView_.reset();
    coverView_.reset();
    const double bottom = barScreen().height;
    pf::animate(
        kSheetSeconds,
        [sheet, cover, bottom] {
            if (sheet) {
                pf::Rect f = sheet->frame();
                f.origin.y = bottom;
                sheet->setFrame(f);
            }
            if (cover) cover->alpha = 0;
        },
        [sheet, cover](bool) {
            if (sheet) sheet->removeFromSuperview();
            if (cover) cover->removeFromSuperview();
        });
}

void HotelFilterBar::sortChosen(long row) {
    if (row < 0 || size_t(row) >= sortRows_.size()) return;
    const std::string title = sortRows_[size_t(row)];
    const std::string code = kSortRows[sortRowOfTitle(title)].code;
    sectionViewSelected_ = row;
    closeSortMenu();
    diction_->set("hqc.sortType", code);
    if (code == "5") {
        diction_->set(style_.sortLatitudeKey, query_->latitude);
        diction_->set(style_.sortLongitudeKey, query_->longitude);
        diction_->set("radius", "6000");
    }
    const std::string shown = cut(title, style_.sortTitleLimit);
    setLabel(2, shown);
    auto& defaults = pf::UserDefaults::standard();
    defaults.setString(kSortTitleKey, shown);
    defaults.setString(kSortCodeKey, code);
    defaults.synchronize();
    if (auto d = delegate_.lock()) d->filterBarChanged();
}

// ---- Price, star and distance picker ----

void HotelFilterBar::openPicker() {
    if (pickerOpen()) return;
    priceSheet_ = HotelPriceStarSheet::show(!query_->latitude.empty(), *dictionary_,
                                            std::static_pointer_cast<HotelMainPriceOrStarViewDelegate>(shared_from_this()));
}

void HotelFilterBar::closePicker() {
    if (priceSheet_) priceSheet_->close();
    priceSheet_.reset();
}

bool HotelFilterBar::pickerOpen() const { return priceSheet_ && priceSheet_->isOpen(); }

void HotelFilterBar::storePriceLabel(const std::string& label) {
    setLabel(1, label);
    auto& defaults = pf::UserDefaults::standard();
    defaults.setString(kPriceLabelKey, label);
    defaults.setObject(kPriceEntriesKey, *diction_);
    defaults.synchronize();
}

void HotelFilterBar::postValueWithDictionary(const pf::Value& result) {
    *dictionary_ = result;
    const auto summary = HotelMainPriceOrStarView::summaryOf(result);
    const long low = summary.low;
    const long high = summary.high;
    const std::string label = summary.label(kPriceTitle);
    storePriceLabel(label);

    if (low != 0 || high >= 0) {
        diction_->set("hqc.priceRange", pf::format(style_.priceRangeFormat, low, high < 0 ? 10000L : high));
    } else {
        diction_->remove("hqc.priceRange");
    }
    diction_->set("hqc.starRatedId", summary.starCodes);
    noLimit_ = false;

    const std::string distance = result["distance"].toString();
    auto& defaults = pf::UserDefaults::standard();
    if (distance.empty() || distance == "-1") {
        for (const char* key : {"hqc.latitude", "hqc.longitude", "hqc.radius", "hqc.cs"}) diction_->remove(key);
        diction_->set("hqc.sortType", "6");
        defaults.setString(kSortTitleKey, kRecommended);
        defaults.setString(kSortCodeKey, "6");
        defaults.synchronize();
        setLabel(2, kRecommended);
        sectionViewSelected_ = 0;
        if (sortRows_.size() == 4) sortRows_.resize(3);
        if (label == kPriceTitle) storePriceLabel(kPriceDistanceTitle);
    } else if (!query_->latitude.empty()) {
        diction_->set("hqc.latitude", query_->latitude);
        diction_->set("hqc.longitude", query_->longitude);
        diction_->set("hqc.radius", distance);
        diction_->set("hqc.cs", "2");
        const std::string distanceText = pf::format("%ld公里以内", Amounts::leadingInteger(distance) / 1000);
        storePriceLabel(label == kPriceTitle ? distanceText : label + "," + distanceText);
        if (sortRows_.size() == 3) sortRows_.emplace_back(kByDistance);
    }

    closePicker();
    if (auto d = delegate_.lock()) d->filterBarChanged();
}

// ---- Area filter ----

void HotelFilterBar::areaChosen(const std::shared_ptr<void>& object) {
    if (auto zone = storedLabel(kZoneNameKey)) setLabel(0, cut(*zone, style_.zoneNameLimit));
    // The area filter posts the chosen record as a ZqvBaseModel.
    auto record = std::static_pointer_cast<ZqvBaseModel>(object);
    if (auto business = std::dynamic_pointer_cast<HotelBusinessModel>(record)) {
        for (const char* key : {"sectionId", "hqc.keyword", "hqc.searchFields"}) diction_->remove(key);
        diction_->set("hqc.bizSectionId", business->id);
    } else if (auto district = std::dynamic_pointer_cast<HotelAdministrativeModel>(record)) {
        for (const char* key : {"hqc.bizSectionId", "hqc.keyword", "hqc.searchFields"}) diction_->remove(key);
        diction_->set("sectionId", district->id);
    } else if (auto station = std::dynamic_pointer_cast<SubwaySortModel>(record)) {
        for (const char* key : {"sectionId", "hqc.bizSectionId"}) diction_->remove(key);
        diction_->set("hqc.keyword", station->stationName);
        diction_->set("hqc.searchFields", kSearchFields);
    }
    if (auto d = delegate_.lock()) d->filterBarChanged();
}
