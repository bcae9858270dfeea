#include "flight/search/CityListTableViewController.h"

#include <algorithm>

#include "core/GlobalUtils+Lookups.h"
#include "core/PCMNWE+HotelCities.h"
#include "core/ProcessValue.h"
#include "core/SharedSelf.h"
#include "flight/search/PCMNWE+FlightSearch.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Archive.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr const char* kPickerArchiveType = "keyedArchive";
constexpr int kPickerArchiveVersion = 1;
constexpr const char* kLetterRowIdentifier = "UITableViewCell";

const pf::Color kPickerHeaderRed = pf::Color::rgb255(253, 55, 96);
const pf::Color kPickerTableGrey = pf::Color::rgb255(239, 239, 244);
const pf::Color kPickerRowText = pf::Color::rgb255(51, 51, 51);
const pf::Color kPickerHairline = pf::Color::rgb255(210, 210, 214);

// The launch load runs a second time at most once per process.
ProcessValue<bool> launchLoadRetried;

std::string documentsFile(const std::string& name) {
    return pf::FileManager::join(pf::Sandbox::documentsPath(), name);
}

std::string textOf(const pf::Value& value) { return value.toString(); }

bool acceptedWithCode(const ServiceReply& reply) { return reply.accepted() && !reply.code.empty(); }

// The airports a reply or the archive holds, in order (elements that are not dictionaries skipped).
CityListTableViewController::Entries airportsOfList(const pf::Value& list) {
    CityListTableViewController::Entries out;
    for (const auto& element : list.arr()) {
        if (auto airport = AirPortApbeanlistModel::fromDictionary(element)) out.push_back(airport);
    }
    return out;
}

// The records kept in an archive as dictionaries.
pf::Value dictionariesOf(const CityListTableViewController::Entries& entries) {
    pf::Value list = pf::Value::makeArray();
    for (const auto& entry : entries) {
        if (entry) list.push(entry->toDictionary());
    }
    return list;
}

bool isMyLocation(const AirPortApbeanlistModel& entry) {
    return entry.hotelCityModel && entry.hotelCityModel->name == CityListTableViewController::kMyLocation;
}

std::shared_ptr<AirPortApbeanlistModel> myLocationEntry() {
    auto city = std::make_shared<HotelCityModel>();
    city->name = CityListTableViewController::kMyLocation;
    city->cityName = CityListTableViewController::kMyLocation;
    auto entry = std::make_shared<AirPortApbeanlistModel>();
    entry->hotelCityModel = city;
    return entry;
}

// The hotel cities of a reply: "三沙市" under "S", sorted by prefixLetter (stable).
pf::Value sortedHotelCities(const pf::Value& data) {
    std::vector<pf::Value> cities;
    for (const auto& element : data.arr()) {
        if (!element.isDict()) continue;
        pf::Value city = element;
        if (textOf(city["name"]) == "三沙市") city.set("prefixLetter", "S");
        cities.push_back(std::move(city));
    }
    std::stable_sort(cities.begin(), cities.end(), [](const pf::Value& a, const pf::Value& b) {
        return textOf(a["prefixLetter"]) < textOf(b["prefixLetter"]);
    });
    pf::Value sorted = pf::Value::makeArray();
    for (auto& city : cities) sorted.push(std::move(city));
    return sorted;
}

// Consecutive cities of one prefixLetter as {titleString, flightsArray: [city dictionaries]}.
pf::Value hotelLetterGroupsOf(const pf::Value& sorted) {
    pf::Value groups = pf::Value::makeArray();
    pf::Value current;
    std::string letter;
    for (const auto& city : sorted.arr()) {
        const std::string cityLetter = textOf(city["prefixLetter"]);
        if (current.isNil() || cityLetter != letter) {
            if (!current.isNil()) groups.push(current);
            letter = cityLetter;
            current = pf::Value::makeDict({{"titleString", letter}, {"flightsArray", pf::Value::makeArray()}});
        }
        current.dict()["flightsArray"].push(city);
    }
    if (!current.isNil()) groups.push(current);
    return groups;
}

// Stores the hotel city lists of a reply with at least one city; returns the letter groups and
// the hot cities as stored.
struct StoredHotelLists {
    pf::Value groups;
    pf::Value hot;
};
StoredHotelLists storeHotelCities(const pf::Value& data) {
    const pf::Value sorted = sortedHotelCities(data);
    CityListTableViewController::keyedArchiverWithArray(sorted, CityListTableViewController::kHotelAllCityFile);
    StoredHotelLists lists{hotelLetterGroupsOf(sorted), pf::Value::makeArray()};
    for (const auto& city : sorted.arr()) {
        if (textOf(city["isHotCity"]) != "1") continue;
        lists.hot.push(AirPortApbeanlistModel::carrying(HotelCityModel::fromDictionary(city))->toDictionary());
    }
    CityListTableViewController::keyedArchiverWithArray(lists.groups, CityListTableViewController::kHotelCityFile);
    CityListTableViewController::keyedArchiverWithArray(lists.hot, CityListTableViewController::kHotelHotCityFile);
    return lists;
}

std::string storedCurrentCity() {
    const pf::Value city = pf::UserDefaults::standard().objectForKey(CityListTableViewController::kCurrentCityKey);
    return city.isString() ? city.asString() : std::string();
}

}  // namespace

// ---- Files

void CityListTableViewController::keyedArchiverWithArray(const pf::Value& root, const std::string& name) {
    pf::Archive::write(documentsFile(name), kPickerArchiveType, kPickerArchiveVersion, root);
}

pf::Value CityListTableViewController::keyedUnarchiverWithString(const std::string& name) {
    auto root = pf::Archive::read(documentsFile(name), kPickerArchiveType, kPickerArchiveVersion);
    return root ? *root : pf::Value();
}

bool CityListTableViewController::isExistFileWithString(const std::string& name) {
    return pf::FileManager::exists(documentsFile(name));
}

// ---- The launch load

void CityListTableViewController::getFlightCityListForAppDelegate() {
    if (isExistFileWithString(kAirportArchive)) return;
    // Made outside any screen: the list is kept whatever the application shows meanwhile.
    PCMNWE::searchAllAirPorts("D", [](const ServiceReply& reply) {
        if (!acceptedWithCode(reply)) return;
        if (reply.data.isArray() && !reply.data.arr().empty()) {
            keyedArchiverWithArray(reply.data, kAirportArchive);
            return;
        }
        if (*launchLoadRetried) return;
        *launchLoadRetried = true;
        getFlightCityListForAppDelegate();
    });
}

// ---- Screen

CityListTableViewController::CityListTableViewController()
    : locationCitys_(AirportModel::titled("当前")),
      inLandHistoryCitys_(AirportModel::titled("历史")),
      inLandHotCitys_(AirportModel::titled("热门")) {}

void CityListTableViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto self = sharedSelf(this);
    auto root = view();
    const double w = pf::Screen::main().bounds().width();
    const double h = pf::Screen::main().bounds().height();

    header_ = std::make_shared<pf::View>(pf::Rect{0, 0, w, kHeaderHeight});
    header_->backgroundColor = kPickerHeaderRed;
    auto back = pf::Button::create();
    back->setFrame({10, 42 - 20, 40, 40});
    back->setImage(pf::Image::named(kBackImage), pf::ControlState::Normal);
    back->accessibilityLabel = "返回";
    back->addTarget(self, &CityListTableViewController::backAction, pf::ControlEvents::TouchUpInside);
    header_->addSubview(back);
    searchField_ = std::make_shared<pf::TextField>(pf::Rect{50, 42 - 14, w - 100, 28});
    searchField_->setPlaceholder(kSearchPlaceholder);
    searchField_->setFont(pf::Font::system(14));
    searchField_->backgroundColor = pf::Color::white();
    searchField_->layer().cornerRadius = 5;
    searchField_->textAlignment = pf::TextAlignment::Center;
    auto icon = std::make_shared<pf::ImageView>(pf::Rect{0, 0, 35, 28});
    icon->setImage(pf::Image::named(RYSearchView::kSearchIcon));
    icon->contentMode = pf::ContentMode::Center;
    searchField_->setLeftView(icon);
    searchField_->leftViewMode = pf::TextFieldViewMode::Always;
    searchField_->setDelegate(std::static_pointer_cast<pf::TextFieldDelegate>(self));
    header_->addSubview(searchField_);
    root->addSubview(header_);

    tableView_ = std::make_shared<pf::TableView>(pf::Rect{0, kHeaderHeight, w, h - kHeaderHeight},
                                                 pf::TableViewStyle::Plain);
    tableView_->backgroundColor = kPickerTableGrey;
    tableView_->accessibilityIdentifier = kListId;
    tableView_->registerClass(CityViewTableViewCell::kReuseIdentifier,
                              [] { return CityViewTableViewCell::create(CityViewTableViewCell::kReuseIdentifier); });
    tableView_->registerClass<pf::TableViewCell>(kLetterRowIdentifier);
    root->addSubview(tableView_);

    computeLocationGroup();
    loadLists();
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    tableView_->reloadData();
}

void CityListTableViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, animated);
}

void CityListTableViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const pf::Rect b = view()->bounds();
    header_->setFrame({0, 0, b.width(), kHeaderHeight});
    tableView_->setFrame({0, kHeaderHeight, b.width(), std::max(0.0, b.height() - kHeaderHeight)});
}

void CityListTableViewController::backAction() {
    auto keep = sharedSelf(this);
    if (auto nav = navigationController()) {
        nav->setNavigationBarHidden(false);
        nav->popViewController(true);
    }
}

// ---- Loading

void CityListTableViewController::loadLists() {
    ViewLoading::beginLoading(view());
    if (isFromHotel) {
        loadHotelLists();
    } else {
        loadFlightLists();
    }
}

void CityListTableViewController::loadFlightLists() {
    if (isExistFileWithString(kAirportArchive)) {
        buildFlightLists(keyedUnarchiverWithString(kAirportArchive));
        readHistoryGroup();
        ViewLoading::endLoading(view());
        tableView_->reloadData();
    }
    // Made outside the screen's request scope: the reply is stored even when the picker has gone.
    std::weak_ptr<CityListTableViewController> weak = weakSelf(this);
    PCMNWE::searchAllAirPorts(isInland ? "D" : "I", [weak](const ServiceReply& reply) {
        if (acceptedWithCode(reply) && reply.data.isArray() && !reply.data.arr().empty()) {
            keyedArchiverWithArray(reply.data, kAirportArchive);
        }
        if (auto self = weak.lock()) self->flightReplied(reply);
    });
}

void CityListTableViewController::flightReplied(const ServiceReply& reply) {
    ViewLoading::endLoading(view());
    if (reply.failed()) return showFailedPage();
    if (!acceptedWithCode(reply)) return;
    if (!reply.data.isArray() || reply.data.arr().empty()) return showFailedPage();
    buildFlightLists(reply.data);
    readHistoryGroup();
    pf::UserDefaults::standard().synchronize();
    tableView_->reloadData();
}

void CityListTableViewController::showFailedPage() {
    std::weak_ptr<CityListTableViewController> weak = weakSelf(this);
    ViewLoading::configBlankPage(view(), 0, false, true, [weak] {
        if (auto self = weak.lock()) self->loadLists();
    });
}

void CityListTableViewController::loadHotelLists() {
    if (isExistFileWithString(kHotelCityFile)) {
        readHistoryGroup();
        inLandHotCitys_ = AirportModel::titled(
            "热门", AirPortApbeanlistModel::arrayOfModelsFromDictionaries(keyedUnarchiverWithString(kHotelHotCityFile)));
        useHotelGroups(keyedUnarchiverWithString(kHotelCityFile));
        ViewLoading::endLoading(view());
        tableView_->reloadData();
    }
    // Made outside the screen's request scope: the reply is stored even when the picker has gone.
    std::weak_ptr<CityListTableViewController> weak = weakSelf(this);
    PCMNWE::hotelCities([weak](const ServiceReply& reply) {
        std::optional<StoredHotelLists> stored;
        if (acceptedWithCode(reply) && reply.data.isArray() && !reply.data.arr().empty()) {
            stored = storeHotelCities(reply.data);
        }
        auto self = weak.lock();
        if (!self) return;
        ViewLoading::endLoading(self->view());
        if (!acceptedWithCode(reply)) return;
        if (stored) {
            self->computeLocationGroup();
            self->useHotelGroups(stored->groups);
            self->inLandHotCitys_ = AirportModel::titled("热门", AirPortApbeanlistModel::arrayOfModelsFromDictionaries(stored->hot));
            self->readHistoryGroup();
        } else if (!self->hotelRetried_) {
            // An accepted empty list: asked once more, then the picker keeps what it shows.
            self->hotelRetried_ = true;
            self->loadLists();
        }
        self->tableView_->reloadData();
    });
}

void CityListTableViewController::useHotelGroups(const pf::Value& storedGroups) {
    inLandCommonCitys_.clear();
    for (const auto& group : storedGroups.arr()) {
        Entries entries;
        for (const auto& city : group["flightsArray"].arr()) {
            if (auto model = HotelCityModel::fromDictionary(city)) entries.push_back(AirPortApbeanlistModel::carrying(model));
        }
        inLandCommonCitys_.push_back(AirportModel::titled(textOf(group["titleString"]), std::move(entries)));
    }
}

void CityListTableViewController::buildFlightLists(const pf::Value& airports) {
    Entries domestic, domesticHot, international, internationalHot;
    for (const auto& airport : airportsOfList(airports)) {
        if (airport->airportCode == "NAY" || airport->airportCode == "PVG") continue;
        const bool isDomestic = airport->countryType == "D";
        (isDomestic ? domestic : international).push_back(airport);
        if (airport->cityType != "0") (isDomestic ? domesticHot : internationalHot).push_back(airport);
    }
    auto byCityType = [](const auto& a, const auto& b) { return a->cityType < b->cityType; };
    std::stable_sort(domesticHot.begin(), domesticHot.end(), byCityType);
    std::stable_sort(internationalHot.begin(), internationalHot.end(), byCityType);
    if (isInland) {
        inLandCommonList_ = domestic;
        if (!domesticHot.empty()) inLandHotCitys_ = AirportModel::titled("热门", domesticHot);
    }
    if (alphabetArray_.empty()) alphabetArray_ = GlobalUtils::getAlphabetArray();
    inLandCommonCitys_.clear();
    if (!isInland) return;
    for (const auto& letter : alphabetArray_) {
        Entries entries;
        for (const auto& airport : inLandCommonList_) {
            if (airport->airportCode == "AMV" || airport->pinYinQ.empty()) continue;
            if (pf::toUpper(pf::substringTo(airport->pinYinQ, 1)) == letter) entries.push_back(airport);
        }
        if (!entries.empty()) inLandCommonCitys_.push_back(AirportModel::titled(letter, std::move(entries)));
    }
}

void CityListTableViewController::computeLocationGroup() {
    const std::string city = storedCurrentCity();
    Entries entries;
    if (isFromHotel) {
        if (isShowMyLocation) entries.push_back(myLocationEntry());
        if (isExistFileWithString(kHotelCityFile)) {
            bool found = false;
            const pf::Value groups = keyedUnarchiverWithString(kHotelCityFile);
            for (const auto& group : groups.arr()) {
                for (const auto& element : group["flightsArray"].arr()) {
                    if (!element.isDict() || textOf(element["name"]) != city) continue;
                    entries.push_back(AirPortApbeanlistModel::carrying(HotelCityModel::fromDictionary(element)));
                    found = true;
                    break;
                }
                if (found) break;
            }
        }
    } else if (!city.empty()) {
        const std::string upperCity = pf::toUpper(city);
        for (const auto& airport : airportsOfList(keyedUnarchiverWithString(kAirportArchive))) {
            const bool sameCity = airport->cityName == city || pf::toUpper(airport->pinYinQ) == upperCity;
            if (!sameCity || airport->airportCode == "NAY") continue;
            if (!airport->airportName.empty() && !airport->cityName.empty() && !airport->airportCode.empty()) {
                entries.push_back(airport);
            }
            break;
        }
    }
    locationCitys_ = AirportModel::titled("当前", std::move(entries));
}

std::string CityListTableViewController::flightHistoryKey() const {
    if (isInland) return isDepart ? kInlandDepartHistory : kInlandArriveHistory;
    return isDepart ? kInterDepartHistory : kInterArriveHistory;
}

void CityListTableViewController::readHistoryGroup() {
    Entries entries;
    if (isFromHotel) {
        entries = AirPortApbeanlistModel::arrayOfModelsFromDictionaries(keyedUnarchiverWithString(kHotelHistoryFile));
    } else if (isInland) {
        const pf::Value codes = pf::UserDefaults::standard().objectForKey(flightHistoryKey());
        for (const auto& code : codes.arr()) {
            for (const auto& airport : inLandCommonList_) {
                if (airport->airportCode == textOf(code)) entries.push_back(airport);
            }
        }
    }
    inLandHistoryCitys_ = AirportModel::titled("历史", std::move(entries));
}

void CityListTableViewController::addToHistory(const std::shared_ptr<AirPortApbeanlistModel>& city) {
    if (isFromHotel) {
        const std::string id = city->hotelCityModel ? city->hotelCityModel->id : std::string();
        Entries history{AirPortApbeanlistModel::carrying(city->hotelCityModel)};
        for (const auto& stored :
             AirPortApbeanlistModel::arrayOfModelsFromDictionaries(keyedUnarchiverWithString(kHotelHistoryFile))) {
            if (history.size() >= kHistoryLimit) break;
            if (stored->hotelCityModel && stored->hotelCityModel->id == id) continue;
            history.push_back(stored);
        }
        keyedArchiverWithArray(dictionariesOf(history), kHotelHistoryFile);
        return;
    }
    auto& defaults = pf::UserDefaults::standard();
    const std::string key = flightHistoryKey();
    pf::Value codes = pf::Value::makeArray({city->airportCode});
    const pf::Value stored = defaults.objectForKey(key);
    for (const auto& code : stored.arr()) {
        if (codes.size() >= kHistoryLimit) break;
        if (textOf(code) == city->airportCode) continue;
        codes.push(textOf(code));
    }
    defaults.setObject(key, codes);
    defaults.synchronize();
}

// ---- Picks

void CityListTableViewController::cityGroupCellDidSelectCity(const std::shared_ptr<AirPortApbeanlistModel>& city) {
    if (!city) return;
    auto keep = sharedSelf(this);
    if (!isMyLocation(*city)) addToHistory(city);
    if (auto d = delegate.lock()) d->cityListViewControllerRefreshDataWithSelectedAirPortModel(city, isDepart);
    if (onPick) onPick(city, isDepart);
    if (auto nav = navigationController()) nav->popViewController(true);
}

void CityListTableViewController::searchResultControllerDidSelectCity(
    const std::shared_ptr<AirPortApbeanlistModel>& city) {
    auto keep = sharedSelf(this);
    if (auto nav = navigationController()) {
        nav->setNavigationBarHidden(false);
        nav->popViewController(false);
    }
    cityGroupCellDidSelectCity(city);
}

void CityListTableViewController::didBeginEditing(pf::TextField& field) {
    field.resignFirstResponder();
    auto search = std::make_shared<CitySearchViewController>();
    if (isFromHotel) {
        if (isExistFileWithString(kHotelAllCityFile)) {
            flightTotalCity_.clear();
            const pf::Value cities = keyedUnarchiverWithString(kHotelAllCityFile);
            for (const auto& city : cities.arr()) {
                if (auto model = HotelCityModel::fromDictionary(city)) flightTotalCity_.push_back(AirPortApbeanlistModel::carrying(model));
            }
        }
        search->cityData = flightTotalCity_;
    } else {
        search->cityData = inLandCommonList_;
    }
    search->searchResultDelegate = std::static_pointer_cast<SearchResultControllerDelegate>(sharedSelf(this));
    if (auto nav = navigationController()) {
        nav->setNavigationBarHidden(true);
        nav->pushViewController(search, false);
    }
}

// ---- Table

const std::shared_ptr<AirportModel>* CityListTableViewController::fixedGroup(long section) const {
    switch (section) {
        case 0: return &locationCitys_;
        case 1: return &inLandHistoryCitys_;
        case 2: return &inLandHotCitys_;
        default: return nullptr;
    }
}

long CityListTableViewController::numberOfSectionsInTableView(pf::TableView&) {
    return long(inLandCommonCitys_.size()) + 3;
}

long CityListTableViewController::numberOfRowsInSection(pf::TableView&, long section) {
    if (auto group = fixedGroup(section)) return (*group)->flightsArray.empty() ? 0 : 1;
    const size_t letter = size_t(section - 3);
    return letter < inLandCommonCitys_.size() ? long(inLandCommonCitys_[letter]->flightsArray.size()) : 0;
}

std::shared_ptr<pf::TableViewCell> CityListTableViewController::cellForRowAtIndexPath(pf::TableView& table,
                                                                                     const pf::IndexPath& indexPath) {
    if (auto group = fixedGroup(indexPath.section)) {
        auto cell = std::static_pointer_cast<CityViewTableViewCell>(
            table.dequeueReusableCell(CityViewTableViewCell::kReuseIdentifier, indexPath));
        static const char* const kTitles[] = {"当前城市", "历史选择", "热门城市"};
        cell->setTitle(indexPath.section == 0 && isShowMyLocation ? "当前" : kTitles[indexPath.section]);
        cell->currentCity = currentCity;
        cell->delegate = std::static_pointer_cast<CityViewCellDelegate>(sharedSelf(this));
        cell->setCityArray((*group)->flightsArray);
        return cell;
    }
    auto cell = table.dequeueReusableCell(kLetterRowIdentifier, indexPath);
    auto label = cell->textLabel();
    label->setFont(pf::Font::system(15));
    label->setTextColor(kPickerRowText);
    const size_t letter = size_t(indexPath.section - 3);
    const size_t row = size_t(indexPath.row);
    std::string text;
    if (letter < inLandCommonCitys_.size() && row < inLandCommonCitys_[letter]->flightsArray.size()) {
        const auto& entry = inLandCommonCitys_[letter]->flightsArray[row];
        text = isFromHotel ? entry->hotelCityName() : entry->cityName;
    }
    label->setText(text);
    return cell;
}

std::vector<std::string> CityListTableViewController::sectionIndexTitlesForTableView(pf::TableView&) {
    std::vector<std::string> titles;
    for (long section = 0; section < 3; ++section) {
        const auto& group = *fixedGroup(section);
        titles.push_back(group->flightsArray.empty() ? std::string() : group->titleString);
    }
    for (const auto& group : inLandCommonCitys_) titles.push_back(group->titleString);
    return titles;
}

double CityListTableViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (auto group = fixedGroup(indexPath.section)) {
        return CityViewTableViewCell::getCellHeightOfCityArray((*group)->flightsArray);
    }
    return kLetterRowHeight;
}

double CityListTableViewController::heightForHeaderInSection(pf::TableView&, long section) {
    return section < 3 ? 0 : kLetterHeaderHeight;
}

std::shared_ptr<pf::View> CityListTableViewController::viewForHeaderInSection(pf::TableView& table, long section) {
    const size_t letter = size_t(section - 3);
    if (section < 3 || letter >= inLandCommonCitys_.size()) return nullptr;
    const double w = table.bounds().width();
    auto header = std::make_shared<pf::View>(pf::Rect{0, 0, w, kLetterHeaderHeight});
    header->backgroundColor = kPickerTableGrey;
    auto label = std::make_shared<pf::Label>(pf::Rect{10, 0, w - 20, kLetterHeaderHeight});
    label->setFont(pf::Font::system(13));
    label->setText(inLandCommonCitys_[letter]->titleString);
    header->addSubview(label);
    auto top = std::make_shared<pf::View>(pf::Rect{0, 0, w, 0.5});
    top->backgroundColor = kPickerHairline;
    top->hidden = section == 3;
    header->addSubview(top);
    auto bottom = std::make_shared<pf::View>(pf::Rect{0, kLetterHeaderHeight - 0.5, w, 0.5});
    bottom->backgroundColor = kPickerHairline;
    header->addSubview(bottom);
    return header;
}

void CityListTableViewController::didSelectRowAtIndexPath(pf::TableView& table, const pf::IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    const size_t letter = size_t(indexPath.section - 3);
    const size_t row = size_t(indexPath.row);
    if (indexPath.section < 3 || letter >= inLandCommonCitys_.size() ||
        row >= inLandCommonCitys_[letter]->flightsArray.size()) {
        return;
    }
    const auto& entry = inLandCommonCitys_[letter]->flightsArray[row];
    cityGroupCellDidSelectCity(isFromHotel ? AirPortApbeanlistModel::carrying(entry->hotelCityModel) : entry);
}
