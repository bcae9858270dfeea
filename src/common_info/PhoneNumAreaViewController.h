#pragma once
// PhoneNumAreaViewController: "选择区号", the countries and regions with their calling codes, in
// a section of popular entries ("热门城市": HK, MO, TW and CN in the presenter's order) and one
// section per first letter of the Chinese name's pinyin ("  Z  ", sorted), with a side index. The
// search field ("中文／英文") finds entries whose Chinese (simplified or traditional), pinyin or
// English name holds the text, or whose code holds it upper-cased, under "收索结果". A row shows
// the name and "区号: (+86)"; a tap hands the entry to the delegate (selectedPhoneNum) and pops.
//
// The grouping is stored in the user defaults ("_indexKeys", "_allArr") and reused while it holds
// the codes of the entries given; other entries group again and store the new grouping. Every
// entry's pinyin is filled on every load, so a search by pinyin works with a stored grouping too.
//
// The presenter fills countyArray (QorvaneDatabase::getAllCountryPhoneNum) before the push.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "common_info/PhoneNumDelegate.h"
#include "core/PhoneAreaNumObject.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/lists/TableView.h"
#include "platform/ui/SearchBar.h"

class PhoneNumAreaViewController : public BaseViewController,
                                   public pf::SearchBarDelegate,
                                   public pf::TableViewDataSource,
                                   public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "选择区号";
    static constexpr const char* kPlaceholder = "中文／英文";
    static constexpr const char* kHotTitle = "热门城市";
    static constexpr const char* kResultTitle = "收索结果";
    static constexpr const char* kIndexKeysDefault = "_indexKeys";
    static constexpr const char* kAllArrDefault = "_allArr";

    std::vector<std::shared_ptr<PhoneAreaNumObject>> countyArray;
    std::weak_ptr<PhoneNumDelegate> delegate;

    // The button behind the list and the search field, which ends editing when tapped.
    static constexpr const char* kBackgroundId = "PhoneNumAreaBackground";

    ~PhoneNumAreaViewController() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // pf::SearchBarDelegate.
    void searchBarTextDidChange(pf::SearchBar& bar, const std::string& text) override;
    void searchBarSearchButtonClicked(pf::SearchBar& bar) override;

    // pf::TableViewDataSource / pf::TableViewDelegate.
    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    std::string titleForHeaderInSection(pf::TableView& tableView, long section) override;
    std::vector<std::string> sectionIndexTitlesForTableView(pf::TableView& tableView) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "PhoneNumAreaViewController"; }

private:
    void endEditingAction();
    void keyboardWillShow(const pf::Notification& notification);
    void keyboardWillHide(const pf::Notification& notification);
    pf::Rect originFrame_;
    void groupEntries();
    bool storedGroupingFits(const pf::Value& keys, const pf::Value& all) const;
    // The entry a row shows: the result, the popular entry, or one built from the stored grouping.
    std::shared_ptr<PhoneAreaNumObject> entryAt(const pf::IndexPath& indexPath) const;

    std::vector<std::shared_ptr<PhoneAreaNumObject>> hotCountyArr_;
    std::vector<std::string> indexKeys_;
    std::map<std::string, std::vector<pf::Value>> indexCityList_;
    std::string searchKeyString_;
    std::vector<std::shared_ptr<PhoneAreaNumObject>> searchValueArray_;
    std::shared_ptr<pf::SearchBar> mySearchBar_;
    std::shared_ptr<pf::TableView> tableView_;
};
