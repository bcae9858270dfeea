#include "common_info/PhoneNumAreaViewController.h"

#include <algorithm>

#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Pinyin.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"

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
    // Behind everything: a tap anywhere the list and the search field leave ends editing.
    auto behind = pf::Button::create();
    behind->setFrame(b);
    behind->accessibilityIdentifier = kBackgroundId;
    behind->addTarget(self, &PhoneNumAreaViewController::endEditingAction, pf::ControlEvents::TouchUpInside);
    view()->addSubview(behind);
    mySearchBar_ = std::make_shared<pf::SearchBar>(pf::Rect{0, 0, b.width(), 44});
    mySearchBar_->setPlaceholder(kPlaceholder);
    mySearchBar_->translucent = true;
    mySearchBar_->setDelegate(std::static_pointer_cast<pf::SearchBarDelegate>(self));
    view()->addSubview(mySearchBar_);
    tableView_ = std::make_shared<pf::TableView>(pf::Rect{0, 44, b.width(), b.height() - 44}, pf::TableViewStyle::Plain);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    // A tap on the list's own background (below its rows) ends editing too.
    auto background = std::make_shared<pf::View>(tableView_->bounds());
    std::weak_ptr<PhoneNumAreaViewController> weak = self;
    background->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->endEditingAction();
    }));
    tableView_->setBackgroundView(background);
    view()->addSubview(tableView_);
    originFrame_ = tableView_->frame();

    for (const auto& entry : countyArray) entry->pinyin = withoutSpaces(pf::toPinyin(entry->contryName_cn));
    groupEntries();
    for (const auto& entry : countyArray) {
        const std::string& code = entry->contryCode;
        if (code == "HK" || code == "MO" || code == "TW" || code == "CN") hotCountyArr_.push_back(entry);
    }
    tableView_->reloadData();
}

PhoneNumAreaViewController::~PhoneNumAreaViewController() { pf::NotificationCenter::defaultCenter().removeObserver(this); }

void PhoneNumAreaViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    auto self = sharedSelf(this);
    auto& center = pf::NotificationCenter::defaultCenter();
    center.addObserver(self, pf::Keyboard::kWillShowNotification, &PhoneNumAreaViewController::keyboardWillShow);
    center.addObserver(self, pf::Keyboard::kWillHideNotification, &PhoneNumAreaViewController::keyboardWillHide);
}

void PhoneNumAreaViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

void PhoneNumAreaViewController::endEditingAction() { view()->endEditing(true); }

// The list ends where the keyboard begins while it shows, and takes its whole height back when
// it hides, both with the keyboard's own animation.
void PhoneNumAreaViewController::keyboardWillShow(const pf::Notification& notification) {
    const pf::Rect keyboard = pf::Keyboard::rectFromValue(notification.userInfo[pf::Keyboard::kFrameEndKey]);
    const double duration = notification.userInfo[pf::Keyboard::kAnimationDurationKey].toDouble();
    const pf::Rect table = tableView_->convertRectTo(tableView_->bounds(), nullptr);  // in the window
    const double height = std::max(0.0, std::min(originFrame_.height(), keyboard.y() - table.y()));
    auto list = tableView_;
    const pf::Rect shorter{originFrame_.x(), originFrame_.y(), originFrame_.width(), height};
    pf::animate(duration, [list, shorter] { list->setFrame(shorter); });
}

void PhoneNumAreaViewController::keyboardWillHide(const pf::Notification& notification) {
    const double duration = notification.userInfo[pf::Keyboard::kAnimationDurationKey].toDouble();
    auto list = tableView_;
    const pf::Rect whole = originFrame_;
    pf::animate(duration, [list, whole] { list->setFrame(whole); });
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
