// The result list's bottom bar: the area filter, the price/star/distance picker and the sort
// menu, and the scrolling that hides and shows the bar.
#include <cstdio>

#include "base/BaseNavigationController.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "core/ZqvBaseModel.h"
#include "hotel/HotelAdministrativeModel.h"
#include "hotel/HotelBusinessModel.h"
#include "hotel/HotelQueryModel.h"
#include "hotel/HotelResultSortController.h"
#include "hotel/HotelResultViewController.h"
#include "hotel/SubwaySortModel.h"
#include "platform/controllers/Screen.h"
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

const char* sortCodeOfRow(long row) { return row >= 0 && row < 4 ? kSortRows[row].code : "6"; }

// The star code of a star title; "" for other titles.
std::string starCodeOf(const std::string& title) {
    if (title == "五星") return "1";
    if (title == "四星") return "2";
    if (title == "三星") return "3";
    return "";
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

long HotelResultViewController::sortRowOfTitle(const std::string& title) {
    for (long i = 0; i < 4; ++i) {
        if (title == kSortRows[i].title) return i;
    }
    return 0;
}

// ---- The bar ----

void HotelResultViewController::buildBottomBar() {
    const pf::Size screen = barScreen();
    const double w = screen.width;
    const double top = screen.height - kBottomBarHeight - 64;
    bottomView_ = std::make_shared<pf::View>(pf::Rect(0, top, w, kBottomBarHeight));
    bottomView_->backgroundColor = pf::Color::rgb255(64, 72, 82);
    auto self = sharedSelf(this);
    const char* const labelKeys[] = {kZoneNameKey, kPriceLabelKey, kSortTitleKey};
    for (size_t i = 0; i < bottomBtnArr_.size(); ++i) {
        const double x = double(i) * w / 3;
        auto button = std::make_shared<pf::Button>(pf::Rect(x, 0, w / 3, kBottomBarHeight));
        button->tag = 10 + long(i);
        button->accessibilityIdentifier = kBarButtonId + std::to_string(i);
        button->addTarget(self, &HotelResultViewController::bottomBtnClick, pf::ControlEvents::TouchUpInside);
        auto image = pf::Image::named(bottomBtnImageArr_[i]);
        const pf::Size size = image ? image->size() : pf::Size{20, 20};
        auto icon = std::make_shared<pf::ImageView>(image);
        icon->setFrame(pf::Rect((w / 3 - size.width) / 2, 10, size.width, size.height));
        icon->userInteractionEnabled = false;
        button->addSubview(icon);
        auto label = std::make_shared<pf::Label>(
            pf::Rect(0, icon->frame().maxY(), w / 3, kBottomBarHeight - icon->frame().maxY()));
        label->tag = 20 + long(i);
        label->setText(storedLabel(labelKeys[i]).value_or(bottomBtnArr_[i]));
        label->setFont(pf::Font::system(12 + barFontStep()));
        label->setTextAlignment(pf::TextAlignment::Center);
        label->setTextColor(pf::Color::white());
        label->userInteractionEnabled = false;
        button->addSubview(label);
        bottomView_->addSubview(button);
    }
    view()->addSubview(bottomView_);
}

std::shared_ptr<pf::Label> HotelResultViewController::bottomLabel(long index) const {
    if (!bottomView_) return nullptr;
    return std::dynamic_pointer_cast<pf::Label>(bottomView_->viewWithTag(20 + index));
}

void HotelResultViewController::setBottomLabel(long index, const std::string& text) {
    if (auto label = bottomLabel(index)) label->setText(text);
}

void HotelResultViewController::restoreBottomLabels() {
    if (auto zone = storedLabel(kZoneNameKey)) setBottomLabel(0, *zone);
    if (auto price = storedLabel(kPriceLabelKey)) setBottomLabel(1, *price);
    auto sort = storedLabel(kSortTitleKey);
    if (sort) setBottomLabel(2, *sort);
    sectionViewSelected_ = sortRowOfTitle(sort.value_or(""));
}

void HotelResultViewController::bottomBtnClick(pf::Button& button) {
    switch (button.tag) {
        case 10: enterHotelResultSortController(); break;
        case 11: creatDimBtn(); break;
        case 12: createSortTableView(); break;
        default: break;
    }
}

void HotelResultViewController::showBottomBar(bool shown) {
    if (!bottomView_ || employeeWelfare_) return;
    const double viewHeight = view()->bounds().height();
    const double target = shown ? viewHeight - kBottomBarHeight : viewHeight;
    if (bottomView_->frame().y() == target) return;
    const double screenHeight = barScreen().height;
    auto bar = bottomView_;
    auto list = tableView_;
    if (!shown) {
        pf::animate(kBarSeconds, [bar, target] {
            pf::Rect f = bar->frame();
            f.origin.y = target;
            bar->setFrame(f);
        });
        pf::Rect f = list->frame();
        f.size.height = screenHeight - 64;
        list->setFrame(f);
        return;
    }
    pf::animate(
        kBarSeconds,
        [bar, list, target] {
            pf::Rect f = bar->frame();
            f.origin.y = target;
            bar->setFrame(f);
            pf::Point offset = list->contentOffset();
            offset.y += kBottomBarHeight;
            list->setContentOffset(offset);
        },
        [bar, list, target, screenHeight](bool finished) {
            if (!finished || bar->frame().y() != target) return;
            pf::Rect f = list->frame();
            f.size.height = screenHeight - 64 - kBottomBarHeight;
            list->setFrame(f);
        });
}

void HotelResultViewController::scrollViewWillBeginDragging(pf::ScrollView& scrollView) {
    dragStartOffset_ = scrollView.contentOffset().y;
}

void HotelResultViewController::scrollViewDidScroll(pf::ScrollView& scrollView) {
    if (employeeWelfare_) return;
    view()->endEditing(true);
    if (!scrollView.isDragging()) return;
    // The finger moving up (the content towards its end) hides the bar; down shows it.
    const double y = scrollView.contentOffset().y;
    if (y > dragStartOffset_) {
        showBottomBar(false);
    } else if (y < dragStartOffset_) {
        showBottomBar(true);
    }
    dragStartOffset_ = y;
}

void HotelResultViewController::scrollViewDidEndDragging(pf::ScrollView&, bool decelerate) {
    if (!decelerate && !employeeWelfare_) showBottomBar(true);
}

void HotelResultViewController::scrollViewDidEndDecelerating(pf::ScrollView&) {
    if (!employeeWelfare_) showBottomBar(true);
}

// ---- Sort menu ----

void HotelResultViewController::createSortTableView() {
    auto window = pf::Window::keyWindow();
    if (!window) return;
    const pf::Size screen = barScreen();
    const double w = screen.width;
    const int k = barFontStep();
    auto self = sharedSelf(this);
    auto cover = std::dynamic_pointer_cast<pf::Button>(coverView_.lock());
    if (!cover) {
        cover = std::make_shared<pf::Button>(pf::Rect(0, 0, w, screen.height));
        cover->backgroundColor = pf::Color::black();
        cover->alpha = 0;
        cover->accessibilityIdentifier = "hotelSortCover";
        cover->accessibilityLabel = "关闭";  // a tap outside the menu closes it
        cover->addTarget(self, &HotelResultViewController::removeSortTableView, pf::ControlEvents::TouchUpInside);
        window->addSubview(cover);
        coverView_ = cover;
    }
    const double height = kSortRowHeight * double(bottomSortTypeArr_.size());
    auto sheet = std::make_shared<pf::View>(pf::Rect(0, screen.height, w, height));
    sheet->backgroundColor = pf::Color::white();
    for (size_t i = 0; i < bottomSortTypeArr_.size(); ++i) {
        const double y = kSortRowHeight * double(i);
        auto row = std::make_shared<pf::Button>(pf::Rect(0, y, w, kSortRowHeight));
        row->tag = long(i);
        row->backgroundColor = pf::Color::clear();
        row->addTarget(self, &HotelResultViewController::clickSortTableView, pf::ControlEvents::TouchUpInside);
        sheet->addSubview(row);
        auto title = std::make_shared<pf::Label>(pf::Rect(20, y, w / 2 - 20, kSortRowHeight));
        title->setText(bottomSortTypeArr_[i]);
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

void HotelResultViewController::removeSortTableView() {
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

void HotelResultViewController::clickSortTableView(pf::Button& button) {
    const long row = button.tag;
    if (row < 0 || size_t(row) >= bottomSortTypeArr_.size()) return;
    const std::string title = bottomSortTypeArr_[size_t(row)];
    const std::string code = sortCodeOfRow(sortRowOfTitle(title));
    sectionViewSelected_ = row;
    removeSortTableView();
    diction_->set("hqc.sortType", code);
    if (code == "5") {
        diction_->set("latitude", queryModel_->latitude);
        diction_->set("longitude", queryModel_->longitude);
        diction_->set("radius", "6000");
    }
    setBottomLabel(2, title);
    auto& defaults = pf::UserDefaults::standard();
    defaults.setString(kSortTitleKey, title);
    defaults.setString(kSortCodeKey, code);
    defaults.synchronize();
    requestHotelListWithPage(1);
}

// ---- Price, star and distance picker ----

void HotelResultViewController::creatDimBtn() {
    auto window = pf::Window::keyWindow();
    if (!window || priceOrStarView_.lock()) return;
    const pf::Size screen = barScreen();
    auto self = sharedSelf(this);
    dimBtn_ = std::make_shared<pf::Button>(pf::Rect(0, 0, screen.width, screen.height));
    dimBtn_->backgroundColor = pf::Color::rgb255(100, 100, 100, 0.5);
    dimBtn_->alpha = 0;
    dimBtn_->accessibilityIdentifier = "hotelPickerDim";
    dimBtn_->accessibilityLabel = "关闭";  // a tap outside the picker closes it
    dimBtn_->addTarget(self, &HotelResultViewController::removeDimBtn, pf::ControlEvents::TouchUpInside);
    auto picker = HotelMainPriceOrStarView::hotelMainPriceOrStarView();
    picker->haveDistance = !queryModel_->latitude.empty();
    picker->backgroundColor = pf::Color::rgb255(235, 235, 235);
    if (!DisplayHelpers::isEmptyValue(*dictionary_)) picker->dictionary = *dictionary_;
    picker->initSubViews();
    picker->delegate = std::static_pointer_cast<HotelMainPriceOrStarViewDelegate>(self);
    const double height = picker->frame().height();
    picker->setFrame(pf::Rect(0, screen.height, screen.width, height));
    dimBtn_->addSubview(picker);
    window->addSubview(dimBtn_);
    priceOrStarView_ = picker;
    auto dim = dimBtn_;
    pf::animate(kSheetSeconds, [dim, picker, height] {
        pf::Rect f = picker->frame();
        f.origin.y -= height;
        picker->setFrame(f);
        dim->alpha = 1;
    });
}

void HotelResultViewController::removeDimBtn() {
    auto dim = dimBtn_;
    auto picker = priceOrStarView_.lock();
    dimBtn_.reset();
    priceOrStarView_.reset();
    if (!dim) return;
    const double bottom = barScreen().height;
    pf::animate(
        kSheetSeconds,
        [dim, picker, bottom] {
            if (picker) {
                pf::Rect f = picker->frame();
                f.origin.y = bottom;
                picker->setFrame(f);
            }
            dim->alpha = 0;
        },
        [dim, picker](bool) {
            if (picker) picker->removeFromSuperview();
            dim->removeFromSuperview();
        });
}

void HotelResultViewController::storePriceLabel(const std::string& label) {
    setBottomLabel(1, label);
    auto& defaults = pf::UserDefaults::standard();
    defaults.setString(kPriceLabelKey, label);
    defaults.setObject(kPriceEntriesKey, *diction_);
    defaults.synchronize();
}

void HotelResultViewController::postValueWithDictionary(const pf::Value& result) {
    *dictionary_ = result;

    std::string starCodes, starText;
    for (const auto& star : result["starRank"].arr()) {
        const std::string title = star.toString();
        const std::string code = starCodeOf(title);
        if (!code.empty()) starCodes += (starCodes.empty() ? "" : ",") + code;
        starText += title;
    }

    const long low = long(result["minSliderValue"].toInt());
    const long high = long(result["maxSliderValue"].toInt());
    char text[96];
    std::string priceText;
    if (low == 0 && high == -1) {
        priceText = "不限价格";
    } else if (low != 0 && high == -1) {
        std::snprintf(text, sizeof text, "¥%ld以上", low);
        priceText = text;
    } else {
        std::snprintf(text, sizeof text, "¥%ld-¥%ld", low, high);
        priceText = text;
    }

    std::string label;
    if (starText == HotelMainPriceOrStarView::kNoStarLimit && priceText == "不限价格") {
        label = kPriceTitle;
    } else if (priceText == "不限价格") {
        label = starText;
    } else if (starText == HotelMainPriceOrStarView::kNoStarLimit) {
        label = priceText;
    } else {
        label = priceText + "," + starText;
    }
    storePriceLabel(label);

    if (low != 0 || high >= 0) {
        std::snprintf(text, sizeof text, "%ld,%ld", low, high < 0 ? 10000L : high);
        diction_->set("hqc.priceRange", std::string(text));
    } else {
        diction_->remove("hqc.priceRange");
    }
    diction_->set("hqc.starRatedId", starCodes);
    noLimit_ = false;

    const std::string distance = result["distance"].toString();
    auto& defaults = pf::UserDefaults::standard();
    if (distance.empty() || distance == "-1") {
        for (const char* key : {"hqc.latitude", "hqc.longitude", "hqc.radius", "hqc.cs"}) diction_->remove(key);
        diction_->set("hqc.sortType", "6");
        defaults.setString(kSortTitleKey, kRecommended);
        defaults.setString(kSortCodeKey, "6");
        defaults.synchronize();
        setBottomLabel(2, kRecommended);
        sectionViewSelected_ = 0;
        if (bottomSortTypeArr_.size() == 4) bottomSortTypeArr_.resize(3);
        if (label == kPriceTitle) storePriceLabel(kPriceDistanceTitle);
    } else if (!queryModel_->latitude.empty()) {
        diction_->set("hqc.latitude", queryModel_->latitude);
        diction_->set("hqc.longitude", queryModel_->longitude);
        diction_->set("hqc.radius", distance);
        diction_->set("hqc.cs", "2");
        std::snprintf(text, sizeof text, "%ld公里以内", long(pf::Value(distance).toInt() / 1000));
        distanceStr_ = text;
        storePriceLabel(label == kPriceTitle ? distanceStr_ : label + "," + distanceStr_);
        if (bottomSortTypeArr_.size() == 3) bottomSortTypeArr_.emplace_back(kByDistance);
    }

    removeDimBtn();
    requestHotelListWithPage(1);
}

// ---- Area filter ----

void HotelResultViewController::enterHotelResultSortController() {
    auto filter = std::make_shared<HotelResultSortController>();
    filter->cityId = queryModel_->cityId;
    presentViewController(std::make_shared<BaseNavigationController>(filter), true);
}

void HotelResultViewController::areaChosen(const pf::Notification& notification) {
    if (auto zone = storedLabel(kZoneNameKey)) setBottomLabel(0, *zone);
    // The area filter posts the chosen record as a ZqvBaseModel.
    auto record = std::static_pointer_cast<ZqvBaseModel>(notification.object);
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
    requestHotelListWithPage(1);
}
