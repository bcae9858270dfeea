#include "flight/search/CitySearchViewController.h"

#include "core/GlobalUtils+Lookups.h"
#include "core/SharedSelf.h"
#include "flight/search/AirPortApbeanlistModel.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace {

const pf::Color kSearchHeaderRed = pf::Color::rgb255(253, 55, 96);
const pf::Color kSearchRowText = pf::Color::rgb255(51, 51, 51);
constexpr const char* kSearchRowIdentifier = "UITableViewCell";

bool isAirportEntry(const AirPortApbeanlistModel& entry) { return !entry.cityName.empty(); }

bool beginsWith(const std::string& text, const std::string& query) {
    return !text.empty() && pf::hasPrefix(text, query);
}

bool matchesQuery(const AirPortApbeanlistModel& entry, const std::string& query) {
    if (isAirportEntry(entry)) {
        return beginsWith(entry.cityName, query) || beginsWith(entry.pinYinJ, query) ||
               beginsWith(entry.pinYinQ, query) || beginsWith(entry.airportCode, query);
    }
    if (!entry.hotelCityModel) return false;
    const auto& city = *entry.hotelCityModel;
    return beginsWith(city.name, query) || beginsWith(pf::toUpper(city.enName), query) ||
           beginsWith(pf::toLower(city.enName), query);
}

// The letter a match is ordered under: the first character of its pinyin (airports) or English
// name (hotel cities) in capitals; "" for none.
std::string keyLetterOf(const AirPortApbeanlistModel& entry) {
    const std::string& word =
        isAirportEntry(entry) ? entry.pinYinQ : (entry.hotelCityModel ? entry.hotelCityModel->enName : std::string());
    return word.empty() ? std::string() : pf::toUpper(pf::substringTo(word, 1));
}

}  // namespace

std::string CitySearchViewController::rowText(const AirPortApbeanlistModel& entry) {
    if (!isAirportEntry(entry)) return entry.hotelCityName();
    std::string airports = entry.airportName;
    if (entry.cityName == "北京") airports = kBeijingAirports;
    else if (entry.cityName == "上海") airports = kShanghaiAirports;
    return entry.cityName + "(" + airports + ")";
}

void CitySearchViewController::viewDidLoad() {
    pf::ViewController::viewDidLoad();
    auto self = sharedSelf(this);
    auto root = view();
    root->backgroundColor = pf::Color::white();
    const double w = pf::Screen::main().bounds().width();
    const double h = pf::Screen::main().bounds().height();

    auto header = std::make_shared<pf::View>(pf::Rect{0, 0, w, 64});
    header->backgroundColor = kSearchHeaderRed;
    root->addSubview(header);
    searchView_ = RYSearchView::searchViewWithNib();
    searchView_->setFrame({10, 42 - 14, w - 10, 28});
    searchView_->delegate = std::static_pointer_cast<RYSearchViewDelegate>(self);
    header->addSubview(searchView_);

    auto table = std::make_shared<pf::TableView>(pf::Rect{0, 64, w, h - 64}, pf::TableViewStyle::Plain);
    table->rowHeight = kRowHeight;
    table->accessibilityIdentifier = kResultsId;
    table->registerClass<pf::TableViewCell>(kSearchRowIdentifier);
    table->setTableFooterView(std::make_shared<pf::View>(pf::Rect{0, 0, w, 0}));
    table->setDataSource(self);
    table->setDelegate(self);
    root->addSubview(table);
    tableView_ = table;
}

void CitySearchViewController::viewWillAppear(bool animated) {
    pf::ViewController::viewWillAppear(animated);
    if (auto table = tableView()) {
        table->setFrame({0, 64, view()->bounds().width(), pf::Screen::main().bounds().height() - 64});
    }
}

void CitySearchViewController::updateSearchResultsForSearchController(const std::string& query) {
    data_.clear();
    if (!query.empty()) {
        Entries kept;
        for (const auto& entry : cityData) {
            if (entry && matchesQuery(*entry, query)) kept.push_back(entry);
        }
        for (const auto& letter : GlobalUtils::getAlphabetArray()) {
            for (const auto& entry : kept) {
                if (isAirportEntry(*entry) && entry->airportCode == "AMV") continue;
                if (keyLetterOf(*entry) == letter) data_.push_back(entry);
            }
        }
    }
    if (auto table = tableView()) table->reloadData();
}

long CitySearchViewController::numberOfRowsInSection(pf::TableView&, long) { return long(data_.size()); }

double CitySearchViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) { return kRowHeight; }

std::shared_ptr<pf::TableViewCell> CitySearchViewController::cellForRowAtIndexPath(pf::TableView& table,
                                                                                  const pf::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(kSearchRowIdentifier, indexPath);
    auto label = cell->textLabel();
    label->setFont(pf::Font::system(15));
    label->setTextColor(kSearchRowText);
    const size_t row = size_t(indexPath.row);
    label->setText(row < data_.size() && data_[row] ? rowText(*data_[row]) : std::string());
    return cell;
}

void CitySearchViewController::didSelectRowAtIndexPath(pf::TableView& table, const pf::IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    const size_t row = size_t(indexPath.row);
    if (row >= data_.size()) return;
    auto keep = sharedSelf(this);
    if (auto d = searchResultDelegate.lock()) d->searchResultControllerDidSelectCity(data_[row]);
}

void CitySearchViewController::scrollViewWillBeginDragging(pf::ScrollView&) { view()->endEditing(true); }

void CitySearchViewController::searchViewBackToPreviousCon() {
    view()->endEditing(true);
    auto keep = sharedSelf(this);
    if (auto nav = navigationController()) {
        nav->setNavigationBarHidden(true);
        nav->popViewController(false);
    }
}

void CitySearchViewController::searchSuperViewReloadWithTextF(pf::TextField& field) {
    updateSearchResultsForSearchController(pf::toUpper(field.text()));
}
