#pragma once
// SDHomeGridView: the group companies as a grid of logos, four a row (each tile W/4 wide and
// 1.1 times as high, W the grid's width), the more tile "tf_home_more" always last, on clear
// separators (rows + 1 row lines and 5 column lines, rows = 4 up to twelve companies, else
// (count + 3) / 4 + 1). The grid does not scroll; its host sizes it.
//
// A tap on a company tells the delegate the working list (in grid order) and the company's place
// in it, unless the company pressed last still shows its delete badge: then the tap only hides
// the badge. A long press picks a company up (its badge shows) and drags it; the others slide
// aside (0.5 s) and the company drops into the gap (0.4 s) when the finger lifts (a press the
// system cancels ends the same way). A drop at a new place hides the badge and stores the whole
// working list in the new order in the company table (QorvaneDatabase::updateCompanyModels); a
// drop on its own place keeps the badge and stores nothing. The badge removes the company from
// the grid and the working list, not from the table: it is back the next time the list is read.
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/ScrollView.h"

namespace pf {
class Button;
class GestureRecognizer;
}  // namespace pf
class CompanyModel;
class SDHomeGridView;
class SDHomeGridViewListItemView;

class SDHomeGridViewDeleate {
public:
    virtual ~SDHomeGridViewDeleate() = default;
    virtual void homeGrideViewWithItems(const std::vector<std::shared_ptr<CompanyModel>>& items, long index) {}
    virtual void homeGrideViewmoreItemButtonClicked(SDHomeGridView& gridView) {}
};

class SDHomeGridView : public pf::ScrollView {
public:
    using CompanyList = std::vector<std::shared_ptr<CompanyModel>>;
    static constexpr const char* kMoreImage = "tf_home_more";
    static constexpr double kSeparatorWidth = 0.4;

    explicit SDHomeGridView(const pf::Rect& frame);

    // Builds the grid once from the host's list.
    void setGridModelsArray(CompanyList companies);
    void setGridViewDelegate(std::weak_ptr<SDHomeGridViewDeleate> delegate) { delegate_ = std::move(delegate); }

    // The row count of the separators for a number of companies.
    static long separatorRows(size_t count);
    double tileWidth() const { return bounds().width() / 4; }
    double tileHeight() const { return tileWidth() * 1.1; }

    void layoutSubviews() override;
    std::string typeName() const override { return "SDHomeGridView"; }

private:
    void setupSubViewsFrame();
    void itemSelected(SDHomeGridViewListItemView& item);
    void deleteItem(SDHomeGridViewListItemView& item);
    void itemLongPressed(pf::GestureRecognizer& recognizer);
    void dropped(const std::shared_ptr<SDHomeGridViewListItemView>& item);
    long indexOf(const pf::View* view) const;

    CompanyList gridModelsArray_;
    CompanyList tempArr_;
    std::vector<std::shared_ptr<pf::View>> itemsArray_;
    std::vector<std::shared_ptr<pf::View>> rowSeparators_, columnSeparators_;
    bool shouldAdjustedSeparators_ = false;
    std::shared_ptr<pf::Button> placeholderButton_;
    std::shared_ptr<pf::Button> moreItemButton_;
    std::weak_ptr<SDHomeGridViewListItemView> currentPressedView_;
    pf::Rect currentPresssViewFrame_;
    pf::Point lastPoint_;
    long fromIndex_ = -1, toIndex_ = -1;
    std::weak_ptr<SDHomeGridViewDeleate> delegate_;
};
