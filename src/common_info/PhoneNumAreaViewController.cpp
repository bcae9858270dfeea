#include "common_info/PhoneNumAreaViewController.h"

#include <algorithm>

#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Pinyin.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Label.h"

namespace {

std::string withoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

void PhoneNumAreaViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto self = sharedSelf(this);
    view()->accessibilityIdentifier = typeName();
    setTitle(kTitle);
    const pf::Rect b{0, 0, view()->bounds().width(), pf::Screen::main().bounds().height() - 64};  // below the bar
    mySearchBar_ = std::make_shared<pf::SearchBar>(pf::Rect{0, 0, b.width(), 44});
    mySearchBar_->setPlaceholder(kPlaceholder);
    mySearchBar_->translucent = true;
    mySearchBar_->setDelegate(std::static_pointer_cast<pf::SearchBarDelegate>(self));
    view()->addSubview(mySearchBar_);
    tableView_ = std::make_shared<pf::TableView>(pf::Rect{0, 44, b.width(), b.height() - 44}, pf::TableViewStyle::Plain);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);

    for (const auto& entry : countyArray) entry->pinyin = withoutSpaces(pf::toPinyin(entry->contryName_cn));
    groupEntries();
    for (const auto& entry : countyArray) {
        const std::string& code = entry->contryCode;
        if (code == "HK" || code == "MO" || code == "TW" || code == "CN") hotCountyArr_.push_back(entry);
    }
    tableView_->reloadData();
}

// The stored grouping fits when it holds the codes of countyArray, each as often.
bool PhoneNumAreaViewController::storedGroupingFits(const pf::Value& keys, const pf::Value& all) const {
    if (!keys.isArray() || keys.empty() || !all.isDict() || all.empty()) return false;
    std::vector<std::string> stored, given;
    for (const auto& key : all.keys()) {
        for (const auto& entry : all[key].arr()) stored.push_back(entry["contryCode"].toString());
    }
    for (const auto& entry : countyArray) given.push_back(entry->contryCode);
    std::sort(stored.begin(), stored.end());
    std::sort(given.begin(), given.end());
    return stored == given;
}

void PhoneNumAreaViewController::groupEntries() {
    indexKeys_.clear();
    indexCityList_.clear();
    auto& defaults = pf::UserDefaults::standard();
    const pf::Value keys = defaults.objectForKey(kIndexKeysDefault);
    const pf::Value all = defaults.objectForKey(kAllArrDefault);
    if (storedGroupingFits(keys, all)) {
        for (const auto& key : keys.arr()) indexKeys_.push_back(key.toString());
        for (const auto& key : all.keys()) {
            for (const auto& entry : all[key].arr()) indexCityList_[key].push_back(entry);
        }
        return;
    }
    for (const auto& entry : countyArray) {
        if (entry->pinyin.empty()) continue;
        const std::string key = "  " + pf::toUpper(entry->pinyin.substr(0, 1)) + "  ";
        if (!indexCityList_.count(key)) indexKeys_.push_back(key);
        indexCityList_[key].push_back(entry->toDictionary());
    }
    std::sort(indexKeys_.begin(), indexKeys_.end());
    pf::Value storedAll = pf::Value::makeDict();
    for (const auto& [key, entries] : indexCityList_) {
        pf::Value list = pf::Value::makeArray();
        for (const auto& entry : entries) list.arr().push_back(entry);
        storedAll.set(key, std::move(list));
    }
    defaults.setObject(kAllArrDefault, std::move(storedAll));
    defaults.synchronize();
    pf::Value storedKeys = pf::Value::makeArray();
    for (const auto& key : indexKeys_) storedKeys.arr().push_back(pf::Value(key));
    defaults.setObject(kIndexKeysDefault, std::move(storedKeys));
    defaults.synchronize();
}

void PhoneNumAreaViewController::searchBarTextDidChange(pf::SearchBar&, const std::string& text) {
    searchKeyString_ = text;
    if (!text.empty()) {
        searchValueArray_.clear();
        const std::string upper = pf::toUpper(text);
        for (const auto& entry : countyArray) {
            if (holds(entry->contryName_cn, text) || holds(entry->contryNmae_tw, text) || holds(entry->pinyin, text) ||
                holds(entry->contryName_en, text) || holds(entry->contryCode, upper)) {
                searchValueArray_.push_back(entry);
            }
        }
    }
    tableView_->reloadData();
}

void PhoneNumAreaViewController::searchBarSearchButtonClicked(pf::SearchBar& bar) { bar.resignFirstResponder(); }

long PhoneNumAreaViewController::numberOfSectionsInTableView(pf::TableView&) {
    if (!searchKeyString_.empty()) return 1;
    return indexKeys_.empty() ? 0 : long(indexKeys_.size()) + 1;
}

long PhoneNumAreaViewController::numberOfRowsInSection(pf::TableView&, long section) {
    if (!searchKeyString_.empty()) return long(searchValueArray_.size());
    if (section == 0) return long(hotCountyArr_.size());
    const auto at = indexCityList_.find(indexKeys_[size_t(section - 1)]);
    return at == indexCityList_.end() ? 0 : long(at->second.size());
}

std::string PhoneNumAreaViewController::titleForHeaderInSection(pf::TableView&, long section) {
    if (!searchKeyString_.empty()) return kResultTitle;
    return section == 0 ? kHotTitle : indexKeys_[size_t(section - 1)];
}

std::vector<std::string> PhoneNumAreaViewController::sectionIndexTitlesForTableView(pf::TableView&) {
    if (!searchKeyString_.empty() || indexKeys_.empty()) return {};
    std::vector<std::string> titles{kHotTitle};
    titles.insert(titles.end(), indexKeys_.begin(), indexKeys_.end());
    return titles;
}

std::shared_ptr<PhoneAreaNumObject> PhoneNumAreaViewController::entryAt(const pf::IndexPath& indexPath) const {
    const size_t row = size_t(indexPath.row);
    if (!searchKeyString_.empty()) return row < searchValueArray_.size() ? searchValueArray_[row] : nullptr;
    if (indexPath.section == 0) return row < hotCountyArr_.size() ? hotCountyArr_[row] : nullptr;
    const auto at = indexCityList_.find(indexKeys_[size_t(indexPath.section - 1)]);
    if (at == indexCityList_.end() || row >= at->second.size()) return nullptr;
    return PhoneAreaNumObject::fromDictionary(at->second[row]);
}

std::shared_ptr<pf::TableViewCell> PhoneNumAreaViewController::cellForRowAtIndexPath(pf::TableView&,
                                                                                     const pf::IndexPath& indexPath) {
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Value1, "PhoneNumAreaCell");
    if (auto entry = entryAt(indexPath)) {
        cell->textLabel()->setText(entry->contryName_cn);
        cell->detailTextLabel()->setText("区号: (+" + entry->phoneNum + ")");
    }
    return cell;
}

void PhoneNumAreaViewController::didSelectRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    auto entry = entryAt(indexPath);
    if (!entry) return;
    auto keep = sharedSelf(this);
    if (auto d = delegate.lock()) d->selectedPhoneNum(*entry);
    if (auto nav = navigationController()) nav->popViewController(true);
}
