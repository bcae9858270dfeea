#include "hotel/HotelResultSortController.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "core/ZqvBaseModel.h"
#include "hotel/HotelAdministrativeModel.h"
#include "hotel/HotelBusinessModel.h"
#include "hotel/HotelSubWayModel.h"
#include "hotel/PCMNWE+Hotel.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr double kTabWidth = 100;
constexpr double kLineWidth = 80;
constexpr double kSortRowHeight = 44;

pf::Font sortFont() { return pf::Font::system(14 + DisplayHelpers::fontStepForScreen()); }

double areaHeight() {
    const double h = pf::Screen::main().bounds().height();
    return h - 64;
}

}  // namespace

HotelResultSortController::HotelResultSortController() {
    automaticallyAdjustsScrollViewInsets = false;
    edgesForExtendedLayout = pf::RectEdge::None;
}

void HotelResultSortController::viewDidLoad() {
    pf::ViewController::viewDidLoad();
    auto& defaults = pf::UserDefaults::standard();
    seleZoneName_ = defaults.stringForKey(kZoneNameKey).value_or("");
    seleZoneIndex_ = long(defaults.integerForKey(kZoneIndexKey));

    setNavigationBarBackground("navBgRed");
    auto backButton = pf::Button::create();
    backButton->setFrame(pf::Rect(0, 0, 20, 20));
    backButton->setImage(pf::Image::named("leftNavArrow"), pf::ControlState::Normal);
    backButton->accessibilityIdentifier = "leftNavArrow";
    backButton->addTarget(sharedSelf(this), &HotelResultSortController::back, pf::ControlEvents::TouchUpInside);
    navigationItem()->setLeftBarButtonItem(pf::BarButtonItem::withCustomView(backButton));
    auto title = std::make_shared<pf::Label>(pf::Rect(0, 0, 200, 20));
    title->setText(kTitle);
    title->setFont(pf::Font::boldSystem(18 + DisplayHelpers::fontStepForScreen()));
    title->setTextColor(pf::Color::white());
    title->setTextAlignment(pf::TextAlignment::Center);
    navigationItem()->setTitleView(title);

    initVariable();
    initSubViews();
    view()->backgroundColor = pf::Color::white();
}

void HotelResultSortController::viewWillAppear(bool animated) {
    pf::ViewController::viewWillAppear(animated);
    setNavigationBarBackground("navBgRed");
    requestBusinessQuarter();
}

void HotelResultSortController::viewWillDisappear(bool animated) {
    pf::ViewController::viewWillDisappear(animated);
    setNavigationBarBackground("navBg");
}

void HotelResultSortController::setNavigationBarBackground(const char* image) {
    if (auto nav = navigationController()) nav->navigationBar()->setBackgroundImage(pf::Image::named(image));
}

void HotelResultSortController::back() { dismissViewController(true); }

// ---- Building ----

void HotelResultSortController::initVariable() {
    scrollArray_ = {"商圈", "地铁线路", "行政区"};
    firstScrollSelected_ = kBusinessTab;
    secondScrollSelected_ = kFirstLine;
    showSecondScroll_ = false;
}

void HotelResultSortController::initSubViews() {
    const double w = pf::Screen::main().bounds().width();
    const double h = areaHeight();
    auto self = sharedSelf(this);

    auto tabs = std::make_shared<pf::ScrollView>(pf::Rect(0, 0, kTabWidth, h));
    tabs->backgroundColor = pf::Color::rgb255(235, 235, 235);
    tabs->showsHorizontalScrollIndicator = false;
    tabs->showsVerticalScrollIndicator = false;
    tabs->setContentSize(pf::Size{kTabWidth, kSortRowHeight * double(scrollArray_.size())});
    view()->addSubview(tabs);
    myFirstScrollView_ = tabs;
    auto dotImage = pf::Image::named(kDotImage);
    for (size_t i = 0; i < scrollArray_.size(); ++i) {
        auto tab = std::make_shared<pf::Button>(pf::Rect(0, kSortRowHeight * double(i), kTabWidth, kSortRowHeight));
        tab->tag = kBusinessTab + long(i);
        tab->setTitle(scrollArray_[i], pf::ControlState::Normal);
        tab->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
        tab->titleLabel()->setFont(sortFont());
        tab->backgroundColor = i == 0 ? pf::Color::white() : pf::Color::clear();
        tab->addTarget(self, &HotelResultSortController::changeBtnBackground, pf::ControlEvents::TouchUpInside);
        tabs->addSubview(tab);
        tabs_.push_back(tab);
        auto dot = std::make_shared<pf::ImageView>(dotImage);
        dot->setFrame(pf::Rect(tab->frame().maxX() - 15, kSortRowHeight * double(i) + 10, 5, 5));
        dot->hidden = seleZoneIndex_ != long(i) + kBusinessZone;
        dot->accessibilityIdentifier = kDotId + std::to_string(i);
        tabs->addSubview(dot);
    }

    container_ = std::make_shared<pf::View>(pf::Rect(kTabWidth, 0, w - kTabWidth, h));
    container_->backgroundColor = pf::Color::white();
    view()->addSubview(container_);
    auto lines = std::make_shared<pf::ScrollView>(pf::Rect(0, 0, 0, h));
    lines->backgroundColor = pf::Color::white();
    container_->addSubview(lines);
    mySecondScrollView_ = lines;
    auto table = std::make_shared<pf::TableView>(pf::Rect(0, 0, w - kTabWidth, h));
    table->backgroundColor = pf::Color::white();
    table->rowHeight = kSortRowHeight;
    table->setDataSource(self);
    table->setDelegate(self);
    container_->addSubview(table);
    myTableView_ = table;
    initSecondScrollViewWith();
}

void HotelResultSortController::initSecondScrollViewWith() {
    auto column = mySecondScrollView_.lock();
    if (!column) return;
    if (!lines_.empty()) {
        for (size_t i = 0; i < lines_.size() && i < subways_.size(); ++i) {
            lines_[i]->setTitle(subways_[i]->subwayName, pf::ControlState::Normal);
        }
        return;
    }
    auto self = sharedSelf(this);
    for (size_t i = 0; i < subways_.size(); ++i) {
        auto line = std::make_shared<pf::Button>(pf::Rect(0, kSortRowHeight * double(i), kLineWidth, kSortRowHeight));
        line->tag = kFirstLine + long(i);
        line->setTitle(subways_[i]->subwayName, pf::ControlState::Normal);
        line->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
        line->setTitleColor(pf::Color::black(), pf::ControlState::Highlighted);
        line->setTitleColor(pf::Color::rgb255(92, 202, 245), pf::ControlState::Selected);
        line->setBackgroundImage(pf::Image::named("sortBtnBg"), pf::ControlState::Normal);
        line->setBackgroundImage(pf::Image::named("sortBtnSelectedBg"), pf::ControlState::Selected);
        line->titleLabel()->setFont(sortFont());
        line->setSelected(i == 0);
        line->addTarget(self, &HotelResultSortController::changeBtnBackground, pf::ControlEvents::TouchUpInside);
        column->addSubview(line);
        lines_.push_back(line);
    }
    column->setContentSize(pf::Size{kLineWidth, kSortRowHeight * double(lines_.size())});
}

void HotelResultSortController::changeSecondAndTableViewFrames() {
    auto column = mySecondScrollView_.lock();
    auto table = myTableView_.lock();
    if (!column || !table || !container_) return;
    const double lineWidth = showSecondScroll_ ? kLineWidth : 0;
    const double h = container_->bounds().height();
    column->setFrame(pf::Rect(0, 0, lineWidth, h));
    table->setFrame(pf::Rect(lineWidth, 0, container_->bounds().width() - lineWidth, h));
}

// ---- Tabs and lines ----

void HotelResultSortController::changeBtnBackground(pf::Button& button) {
    const long tag = button.tag;
    if (tag >= kFirstLine) {
        if (tag == secondScrollSelected_) return;
        for (const auto& line : lines_) line->setSelected(line->tag == tag);
        secondScrollSelected_ = tag;
        if (auto table = myTableView_.lock()) table->reloadData();
        return;
    }
    if (tag == firstScrollSelected_) return;
    for (const auto& tab : tabs_) tab->backgroundColor = tab->tag == tag ? pf::Color::white() : pf::Color::clear();
    firstScrollSelected_ = tag;
    showSecondScroll_ = tag == kSubwayTab;
    changeSecondAndTableViewFrames();
    if (currentListEmpty()) {
        if (tag == kBusinessTab) requestBusinessQuarter();
        if (tag == kSubwayTab) requestSubway();
        if (tag == kDistrictTab) requestAdministrative();
    }
    if (auto table = myTableView_.lock()) table->reloadData();
}

bool HotelResultSortController::currentListEmpty() const {
    switch (firstScrollSelected_) {
        case kBusinessTab: return business_.empty();
        case kSubwayTab: return subways_.empty();
        default: return districts_.empty();
    }
}

// ---- Requests ----

void HotelResultSortController::requestBusinessQuarter() { requestList(&PCMNWE::hotelBusinessAreas, kBusinessTab); }
void HotelResultSortController::requestSubway() { requestList(&PCMNWE::hotelSubwayLines, kSubwayTab); }
void HotelResultSortController::requestAdministrative() { requestList(&PCMNWE::hotelDistricts, kDistrictTab); }

void HotelResultSortController::requestList(AreaRequest request, long tab) {
    ViewLoading::beginLoading(view());
    std::weak_ptr<HotelResultSortController> weak = sharedSelf(this);
    requests_.add(request(cityId, [weak, tab](const ServiceReply& reply) {
        if (auto self = weak.lock()) self->listArrived(tab, reply);
    }));
}

void HotelResultSortController::listArrived(long tab, const ServiceReply& reply) {
    // Every answer ends the loading view, a failure too (the tab asks again when shown again).
    ViewLoading::endLoading(view());
    if (reply.accepted()) {
        if (tab == kBusinessTab) {
            for (auto& record : reply.records<HotelBusinessModel>()) business_.push_back(record);
        } else if (tab == kSubwayTab) {
            subways_ = reply.records<HotelSubWayModel>();
        } else {
            for (auto& record : reply.records<HotelAdministrativeModel>()) districts_.push_back(record);
        }
    }
    if (auto table = myTableView_.lock()) table->reloadData();
    if (tab == kSubwayTab) initSecondScrollViewWith();
}

// ---- The list ----

std::vector<std::pair<std::shared_ptr<ZqvBaseModel>, std::string>> HotelResultSortController::currentRows() const {
    std::vector<std::pair<std::shared_ptr<ZqvBaseModel>, std::string>> rows;
    if (firstScrollSelected_ == kBusinessTab) {
        for (const auto& r : business_) rows.emplace_back(r, r->name);
    } else if (firstScrollSelected_ == kSubwayTab) {
        const size_t line = size_t(secondScrollSelected_ - kFirstLine);
        if (line < subways_.size()) {
            for (const auto& s : subways_[line]->stationList) rows.emplace_back(s, s->stationName);
        }
    } else {
        for (const auto& r : districts_) rows.emplace_back(r, r->name);
    }
    return rows;
}

long HotelResultSortController::numberOfRowsInSection(pf::TableView&, long) { return long(currentRows().size()); }

namespace {

bool sortRecordSelected(const std::shared_ptr<ZqvBaseModel>& record) {
    if (auto b = std::dynamic_pointer_cast<HotelBusinessModel>(record)) return b->selected;
    if (auto s = std::dynamic_pointer_cast<SubwaySortModel>(record)) return s->selected;
    if (auto d = std::dynamic_pointer_cast<HotelAdministrativeModel>(record)) return d->selected;
    return false;
}

void setSortRecordSelected(const std::shared_ptr<ZqvBaseModel>& record, bool selected) {
    if (auto b = std::dynamic_pointer_cast<HotelBusinessModel>(record)) b->selected = selected;
    if (auto s = std::dynamic_pointer_cast<SubwaySortModel>(record)) s->selected = selected;
    if (auto d = std::dynamic_pointer_cast<HotelAdministrativeModel>(record)) d->selected = selected;
}

}  // namespace

std::shared_ptr<pf::TableViewCell> HotelResultSortController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                   const pf::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCell(kCellIdentifier);
    if (!cell) cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, kCellIdentifier);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    const auto rows = currentRows();
    if (size_t(indexPath.row) >= rows.size()) return cell;
    const auto& [record, name] = rows[size_t(indexPath.row)];
    cell->textLabel()->setText(name);
    cell->textLabel()->setFont(sortFont());
    cell->textLabel()->setTextColor(pf::Color::black());
    auto check = std::make_shared<pf::ImageView>(pf::Image::named(kCheckImage));
    check->hidden = !(sortRecordSelected(record) || name == seleZoneName_);
    cell->setAccessoryView(check);
    return cell;
}

void HotelResultSortController::clearAllModelSelected() {
    for (const auto& b : business_) b->selected = false;
    for (const auto& line : subways_) {
        for (const auto& s : line->stationList) s->selected = false;
    }
    for (const auto& d : districts_) d->selected = false;
}

void HotelResultSortController::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    const auto rows = currentRows();
    if (size_t(indexPath.row) >= rows.size()) return;
    const auto [record, name] = rows[size_t(indexPath.row)];
    const bool wasSelected = sortRecordSelected(record);
    clearAllModelSelected();
    setSortRecordSelected(record, !wasSelected);
    const long kind = firstScrollSelected_ == kBusinessTab ? kBusinessZone
                      : firstScrollSelected_ == kSubwayTab ? kStationZone
                                                           : kDistrictZone;
    returnLastViewControllerWith(record, name, kind);
    tableView.reloadData();
}

void HotelResultSortController::returnLastViewControllerWith(const std::shared_ptr<ZqvBaseModel>& record,
                                                            const std::string& name, long kind) {
    auto& defaults = pf::UserDefaults::standard();
    defaults.setString(kZoneNameKey, name);
    defaults.setInteger(kZoneIndexKey, kind);
    defaults.synchronize();
    auto keep = sharedSelf(this);
    pf::NotificationCenter::defaultCenter().post(isFromMapViewController ? kToMap : kToResultList,
                                                 std::static_pointer_cast<void>(record));
    if (auto nav = navigationController()) {
        nav->dismissViewController(true);
    } else {
        dismissViewController(true);
    }
}
