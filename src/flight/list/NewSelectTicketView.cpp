#include "flight/list/NewSelectTicketView.h"

#include <algorithm>
#include <unordered_map>

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "flight/search/AirPortApbeanlistModel.h"
#include "flight/search/CityListTableViewController.h"
#include "flight/search/NewFlightModel.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

const char* const kSlotTexts[4] = {"00:00--06:00", "06:00--12:00", "12:00--18:00", "18:00--24:00"};
const pf::Color kPanelTickBlue = pf::Color::rgb255(40, 185, 226);
constexpr double kPanelSectionHeader = 35;

std::shared_ptr<AirPortApbeanlistModel> anyAirport(const char* name) {
    auto entry = std::make_shared<AirPortApbeanlistModel>();
    entry->airportName = name;
    return entry;
}

// The index of a flight's departure slot in kSlotTexts, worked out once per record.
int panelSlotIndexOf(const NewFlightModel& flight) {
    auto& memo = flight.departureMemo();
    if (memo.value < 0 || memo.departureTime != flight.departureTime) {
        const std::string slot = NewSelectTicketView::slotOf(flight.departureTime);
        memo.departureTime = flight.departureTime;
        memo.value = int(std::find(std::begin(kSlotTexts), std::end(kSlotTexts), slot) - std::begin(kSlotTexts));
    }
    return memo.value;
}

std::string storedCabinClass() {
    const pf::Value v = pf::UserDefaults::standard().objectForKey(NewSelectTicketView::kSelectedCabinKey);
    return v.isString() ? v.asString() : std::string();
}

}  // namespace

std::shared_ptr<NewSelectTicketView> NewSelectTicketView::newSelectTicketViewWithDepartCity(const std::string& departCity,
                                                                                           const std::string& desCityName) {
    auto panel = std::make_shared<NewSelectTicketView>();
    panel->awakeFromNib(departCity, desCityName);
    return panel;
}

NewSelectTicketView::NewSelectTicketView() {
    backgroundColor = pf::Color::white();
    topBar_ = std::make_shared<pf::View>();
    topBar_->backgroundColor = pf::Color::rgb255(245, 245, 245);
    leftBar_ = std::make_shared<pf::View>();
    leftBar_->backgroundColor = pf::Color::rgb255(235, 235, 235);
    addSubview(topBar_);
    addSubview(leftBar_);
    auto topButton = [&](const char* title) {
        auto b = pf::Button::create();
        b->setTitle(title, pf::ControlState::Normal);
        b->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
        topBar_->addSubview(b);
        return b;
    };
    clearButton_ = topButton(kClearTitle);
    cancelButton_ = topButton(kCancelTitle);
    trueButton_ = topButton(kSureTitle);
    for (const char* title : {kTimeTitle, kCompanyTitle, kStyleTitle, kCabinTitle, kAirportTitle}) {
        auto b = pf::Button::create();
        b->setTitle(title, pf::ControlState::Normal);
        b->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
        leftBar_->addSubview(b);
        btnArray_.push_back(b);
    }
    selectTableView_ = std::make_shared<pf::TableView>(pf::Rect{}, pf::TableViewStyle::Plain);
    selectTableView_->setTableFooterView(std::make_shared<pf::View>());
    selectTableView_->accessibilityIdentifier = kOptionsId;
    addSubview(selectTableView_);
}

void NewSelectTicketView::awakeFromNib(const std::string& departCity, const std::string& arriveCity) {
    auto self = sharedSelf(this);
    departCity_ = departCity;
    arriveCity_ = arriveCity;
    const int step = DisplayHelpers::fontStepForScreen();
    for (const auto& b : {clearButton_, cancelButton_, trueButton_}) b->titleLabel()->setFont(pf::Font::system(15 + step));
    for (const auto& b : btnArray_) b->titleLabel()->setFont(pf::Font::system(14 + step));
    clearButton_->layer().cornerRadius = 3;
    clearButton_->addTarget(self, &NewSelectTicketView::cleanSelect, pf::ControlEvents::TouchUpInside);
    cancelButton_->addTarget(self, &NewSelectTicketView::cancleBtn, pf::ControlEvents::TouchUpInside);
    trueButton_->addTarget(self, &NewSelectTicketView::sureBtnClick, pf::ControlEvents::TouchUpInside);
    for (const auto& b : btnArray_) b->addTarget(self, &NewSelectTicketView::btnClick, pf::ControlEvents::TouchUpInside);

    const pf::Value archive = CityListTableViewController::keyedUnarchiverWithString(CityListTableViewController::kAirportArchive);
    for (const auto& entry : AirPortApbeanlistModel::arrayOfModelsFromDictionaries(archive)) {
        if (entry->cityName == departCity) leftAirArray_.push_back(entry);
        if (entry->cityName == arriveCity) arriveAirArray_.push_back(entry);
    }
    departDict_ = anyAirport(kAnyDepartAirport);
    arriveDict_ = anyAirport(kAnyArriveAirport);
    leftAirArray_.insert(leftAirArray_.begin(), departDict_);
    arriveAirArray_.insert(arriveAirArray_.begin(), arriveDict_);

    selectArray_ = {{Style, kAnyStyle}, {Company, kAnyCompany}, {Time, kAnyTime}};
    const std::string stored = storedCabinClass();
    selectCabinStr_ = stored.empty() ? kAnyCabin : stored;
    selectArray_.push_back({Cabin, selectCabinStr_});

    selectTableView_->setDataSource(self);
    selectTableView_->setDelegate(self);
    showCategory(Time);
    setMarker(Cabin, storedCabinClass() != kAnyCabin && !storedCabinClass().empty());
}

void NewSelectTicketView::layoutSubviews() {
    const double w = bounds().width(), h = bounds().height();
    const double top = DisplayHelpers::widthScale(50);
    const double left = 120;
    topBar_->setFrame({0, 0, w, top});
    clearButton_->setFrame({10, 8, 60, top - 16});
    cancelButton_->setFrame({w - 140, 0, 60, top});
    trueButton_->setFrame({w - 70, 0, 60, top});
    leftBar_->setFrame({0, top, left, h - top});
    const double rowH = (h - top) / double(btnArray_.size());
    for (size_t i = 0; i < btnArray_.size(); ++i) btnArray_[i]->setFrame({0, double(i) * rowH, left, rowH});
    selectTableView_->setFrame({left, top, w - left, h - top});
}

// ---- Flights

std::string NewSelectTicketView::slotOf(const std::string& departureTime) {
    pf::DateFormatter reading("yyyy-MM-dd HH:mm");
    const auto date = reading.dateFromString(departureTime);
    const int hour = date ? pf::Calendar::current().components(*date).hour : 0;
    return kSlotTexts[std::clamp(hour / 6, 0, 3)];
}

void NewSelectTicketView::setTotalFlightArray(std::vector<std::shared_ptr<NewFlightModel>> flights) {
    setTotalFlightArray(std::make_shared<const FlightSelection::Flights>(std::move(flights)));
}

void NewSelectTicketView::setTotalFlightArray(std::shared_ptr<const FlightSelection::Flights> flights) {
    isClear_ = false;
    if (!flights) flights = std::make_shared<const FlightSelection::Flights>();
    if (flights == totalFlightArray_) {
        selectTableView_->reloadData();
        return;
    }
    totalFlightArray_ = std::move(flights);
    const FlightSelection::Flights& all = *totalFlightArray_;
    companyArray_.clear();
    for (auto& slot : slots_) slot.clear();
    facts_.assign(all.size(), FlightFacts{});
    std::unordered_map<std::string, uint32_t> companyPlaces;
    FlightCabinKeys scratch;
    for (size_t i = 0; i < all.size(); ++i) {
        const auto& flight = all[i];
        if (!flight) continue;
        FlightFacts& facts = facts_[i];
        facts.present = true;
        const FlightCabinKeys& keys = flight->cabinKeys(scratch);
        facts.hasEconomy = keys.hasEconomy;
        facts.hasFirstOrBusiness = keys.hasFirstOrBusiness;
        std::string name = pf::trimWhitespace(flight->airlineName);
        auto [at, added] = companyPlaces.try_emplace(name, uint32_t(companyArray_.size() + 1));
        if (added) companyArray_.push_back(std::move(name));
        facts.airline = at->second;
        const int slot = panelSlotIndexOf(*flight);
        if (slot >= 0 && slot < 4) slots_[slot].push_back(uint32_t(i));
    }
    companyArray_.insert(companyArray_.begin(), kAnyCompany);
    selectTableView_->reloadData();
}

FlightSelection NewSelectTicketView::backSelection() const {
    const FlightSelection::Flights& all = *totalFlightArray_;
    // The places of the flights that pass, in the order they are handed back.
    std::vector<uint32_t> places;
    if (isTicked(Time, kAnyTime)) {
        places.resize(all.size());
        for (size_t i = 0; i < places.size(); ++i) places[i] = uint32_t(i);
    } else {
        for (const auto& tick : selectArray_) {
            if (tick.category != Time) continue;
            for (int i = 0; i < 4; ++i) {
                if (tick.text == kSlotTexts[i]) places.insert(places.end(), slots_[i].begin(), slots_[i].end());
            }
        }
    }
    std::erase_if(places, [&](uint32_t i) { return !facts_[i].present; });
    if (departDict_ && departDict_->airportName != kAnyDepartAirport) {
        const std::string name = departDict_->airportName;
        std::erase_if(places, [&](uint32_t i) { return !pf::hasPrefix(all[i]->depState(), name); });
    }
    if (arriveDict_ && arriveDict_->airportName != kAnyArriveAirport) {
        const std::string name = arriveDict_->airportName;
        std::erase_if(places, [&](uint32_t i) { return !pf::hasPrefix(all[i]->arrState(), name); });
    }
    if (selectCabinStr_ != kAnyCabin) {
        const bool wantFirst = selectCabinStr_ == kFirstOrBusiness;
        std::erase_if(places, [&](uint32_t i) {
            return wantFirst ? !facts_[i].hasFirstOrBusiness : !facts_[i].hasEconomy;
        });
    }
    if (!isTicked(Company, kAnyCompany)) {
        std::vector<std::string> companies;
        for (const auto& tick : selectArray_) {
            if (tick.category == Company && tick.text != kAnyCompany) companies.push_back(tick.text);
        }
        // Whether each airline of the flights is one of the ticked ones, by its place.
        std::vector<char> wanted(companyArray_.size(), 0);
        for (size_t c = 1; c < companyArray_.size(); ++c) {
            wanted[c] = std::find(companies.begin(), companies.end(), companyArray_[c]) != companies.end();
        }
        std::erase_if(places, [&](uint32_t i) { return !wanted[facts_[i].airline]; });
    }
    return FlightSelection{totalFlightArray_, std::move(places)};
}

// ---- Categories

std::vector<std::string> NewSelectTicketView::optionsOf(Category category) const {
    switch (category) {
        case Time: return {kAnyTime, kSlotTexts[0], kSlotTexts[1], kSlotTexts[2], kSlotTexts[3]};
        case Company: return companyArray_;
        case Style: return {kAnyStyle, "大飞机", "小飞机"};
        case Cabin: return {kAnyCabin, kEconomy, kFirstOrBusiness};
        case Airport: return {};
    }
    return {};
}

bool NewSelectTicketView::isTicked(Category category, const std::string& text) const {
    return std::any_of(selectArray_.begin(), selectArray_.end(),
                       [&](const Tick& t) { return t.category == category && t.text == text; });
}

void NewSelectTicketView::untickCategory(Category category) {
    std::erase_if(selectArray_, [&](const Tick& t) { return t.category == category; });
}

void NewSelectTicketView::setMarker(Category category, bool on) {
    markers_[category] = on;
    auto& b = btnArray_[size_t(category)];
    b->setBackgroundImage(pf::Image::named(on ? "gbgo" : "graybg"), pf::ControlState::Normal);
    b->setBackgroundImage(pf::Image::named(on ? "wbgo" : "whitebg"), pf::ControlState::Disabled);
}

void NewSelectTicketView::showCategory(Category category) {
    btnArray_[size_t(shown_)]->setEnabled(true);
    shown_ = category;
    btnArray_[size_t(category)]->setEnabled(false);
    if (category == Cabin) {
        const std::string stored = storedCabinClass();
        setMarker(Cabin, !stored.empty() && stored != kAnyCabin);
    }
    selectTableView_->setContentInset({});
    selectTableView_->reloadData();
}

void NewSelectTicketView::btnClick(pf::Button& button) {
    for (size_t i = 0; i < btnArray_.size(); ++i) {
        if (btnArray_[i].get() == &button) showCategory(Category(i));
    }
}

void NewSelectTicketView::cleanSelect() {
    isClear_ = true;
    selectArray_ = {{Style, kAnyStyle}, {Company, kAnyCompany}, {Time, kAnyTime}, {Cabin, kAnyCabin}};
    selectCabinStr_ = kAnyCabin;
    pf::UserDefaults::standard().setString(kSelectedCabinKey, kAnyCabin);
    departDict_ = anyAirport(kAnyDepartAirport);
    arriveDict_ = anyAirport(kAnyArriveAirport);
    if (!leftAirArray_.empty()) leftAirArray_.front() = departDict_;
    if (!arriveAirArray_.empty()) arriveAirArray_.front() = arriveDict_;
    for (int c = Time; c <= Airport; ++c) setMarker(Category(c), false);
    selectTableView_->reloadData();
}

void NewSelectTicketView::cancleBtn() {
    auto self = sharedSelf(this);
    if (auto d = delegate.lock()) d->newSelectTicketViewCancleClick(*this);
}

void NewSelectTicketView::sureBtnClick() {
    auto self = sharedSelf(this);
    FlightSelection flights = backSelection();
    if (auto d = delegate.lock()) d->newSelectTicketViewSelectArray(*this, std::move(flights), !isClear_);
}

// ---- Options

long NewSelectTicketView::numberOfSectionsInTableView(pf::TableView&) { return shown_ == Airport ? 2 : 1; }

long NewSelectTicketView::numberOfRowsInSection(pf::TableView&, long section) {
    if (shown_ == Airport) return long(section == 0 ? leftAirArray_.size() : arriveAirArray_.size());
    return long(optionsOf(shown_).size());
}

double NewSelectTicketView::heightForHeaderInSection(pf::TableView&, long) {
    return shown_ == Airport ? kPanelSectionHeader : 0;
}

std::shared_ptr<pf::View> NewSelectTicketView::viewForHeaderInSection(pf::TableView& tableView, long section) {
    if (shown_ != Airport) return nullptr;
    auto header = std::make_shared<pf::View>(pf::Rect{0, 0, tableView.bounds().width(), kPanelSectionHeader});
    header->backgroundColor = pf::Color::white();
    auto label = std::make_shared<pf::Label>(pf::Rect{15, 0, tableView.bounds().width() - 15, kPanelSectionHeader});
    label->setFont(pf::Font::system(13 + DisplayHelpers::fontStepForScreen()));
    label->setTextColor(pf::Color::lightGray());
    label->setText((section == 0 ? departCity_ + "起飞" : arriveCity_ + "降落"));
    header->addSubview(label);
    auto line = std::make_shared<pf::View>(pf::Rect{0, kPanelSectionHeader - 0.5, tableView.bounds().width(), 0.5});
    line->backgroundColor = pf::Color::rgb255(220, 220, 220);
    header->addSubview(line);
    return header;
}

std::shared_ptr<pf::TableViewCell> NewSelectTicketView::cellForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "myCell");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    std::string text;
    bool ticked = false;
    bool singleChoice = shown_ == Cabin || shown_ == Airport;
    bool any = indexPath.row == 0;
    if (shown_ == Airport) {
        const auto& list = indexPath.section == 0 ? leftAirArray_ : arriveAirArray_;
        if (indexPath.row < 0 || size_t(indexPath.row) >= list.size()) return cell;
        const auto& entry = list[size_t(indexPath.row)];
        text = any ? std::string(kAnyText) : entry->airportName;
        ticked = entry == (indexPath.section == 0 ? departDict_ : arriveDict_);
    } else {
        const auto options = optionsOf(shown_);
        if (indexPath.row < 0 || size_t(indexPath.row) >= options.size()) return cell;
        const std::string& option = options[size_t(indexPath.row)];
        text = any ? std::string(kAnyText) : option;
        ticked = shown_ == Cabin ? option == selectCabinStr_ : isTicked(shown_, option);
        if (shown_ == Company && !any) {
            auto icon = std::make_shared<pf::ImageView>(pf::Rect{10, 12, 20, 20});
            icon->setImage(pf::Image::named(option));
            cell->contentView()->addSubview(icon);
            cell->indentationLevel = 3;
        }
    }
    cell->textLabel()->setText(text);
    cell->textLabel()->setFont(pf::Font::system(14 + DisplayHelpers::fontStepForScreen()));
    cell->textLabel()->setTextColor(ticked ? kPanelTickBlue : pf::Color::black());
    const char* image = nullptr;
    if (ticked) image = any || singleChoice ? "sift_check" : "sift_checked";
    else if (!any && !singleChoice) image = "sift_check_gray";
    if (image) {
        auto accessory = std::make_shared<pf::ImageView>(pf::Rect{0, 0, 18, 18});
        accessory->setImage(pf::Image::named(image));
        cell->setAccessoryView(accessory);
    }
    return cell;
}

void NewSelectTicketView::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    if (shown_ == Airport) {
        auto& list = indexPath.section == 0 ? leftAirArray_ : arriveAirArray_;
        if (indexPath.row < 0 || size_t(indexPath.row) >= list.size()) return;
        (indexPath.section == 0 ? departDict_ : arriveDict_) = list[size_t(indexPath.row)];
        setMarker(Airport, indexPath.row != 0);
    } else if (shown_ == Cabin) {
        const auto options = optionsOf(Cabin);
        if (indexPath.row < 0 || size_t(indexPath.row) >= options.size()) return;
        untickCategory(Cabin);
        selectCabinStr_ = options[size_t(indexPath.row)];
        selectArray_.push_back({Cabin, selectCabinStr_});
        pf::UserDefaults::standard().setString(kSelectedCabinKey, selectCabinStr_);
        setMarker(Cabin, selectCabinStr_ != kAnyCabin);
    } else {
        const auto options = optionsOf(shown_);
        if (indexPath.row < 0 || size_t(indexPath.row) >= options.size()) return;
        const std::string& option = options[size_t(indexPath.row)];
        if (indexPath.row == 0) {
            untickCategory(shown_);
            selectArray_.push_back({shown_, option});
            setMarker(shown_, false);
        } else {
            std::erase_if(selectArray_, [&](const Tick& t) { return t.category == shown_ && t.text == options.front(); });
            if (isTicked(shown_, option)) {
                std::erase_if(selectArray_, [&](const Tick& t) { return t.category == shown_ && t.text == option; });
                const bool left = std::any_of(selectArray_.begin(), selectArray_.end(),
                                              [&](const Tick& t) { return t.category == shown_; });
                if (!left) {
                    selectArray_.push_back({shown_, options.front()});
                    setMarker(shown_, false);
                }
            } else {
                selectArray_.push_back({shown_, option});
                setMarker(shown_, true);
            }
        }
    }
    tableView.reloadData();
}

void NewSelectTicketView::scrollViewDidScroll(pf::ScrollView& scrollView) {
    if (shown_ != Airport) return;
    const double y = scrollView.contentOffset().y;
    pf::EdgeInsets insets = scrollView.contentInset();
    if (y >= 0 && y <= kPanelSectionHeader) insets.top = -y;
    else if (y > kPanelSectionHeader) insets.top = -kPanelSectionHeader;
    else return;
    scrollView.setContentInset(insets);
}
