#pragma once
// CityViewTableViewCell: a grid row of the city picker ("当前城市", "历史选择", "热门城市"): a grey
// 13-point title at (10, 5) as wide as its text plus 15 points, a hairline from 5 points right of
// the title to the right edge, and one button per entry below it.
//
// Buttons: background "btnCity", 14-point black title (the entry's cityName, else its hotel
// city's name), corners rounded 5, a 1-point border RGB(183,183,183), the entry's index as tag.
// Rows of 4 on screens wider than 375 points, else 3: width (row width − 45 − 10 × (columns − 1))
// / columns, height 38, the first at x 15 and y = title height + 15, 10 points apart, each row
// 43 points lower. A new entry list reuses the buttons it has and removes the ones left over;
// an empty list shows "暂无数据" under the title. A touch-up inside a button hands its entry to
// the delegate (held weakly).
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/TableViewCell.h"

class AirPortApbeanlistModel;

namespace pf {
class Button;
class Label;
}  // namespace pf

class CityViewCellDelegate {
public:
    virtual ~CityViewCellDelegate() = default;
    virtual void cityGroupCellDidSelectCity(const std::shared_ptr<AirPortApbeanlistModel>& city) = 0;
};

class CityViewTableViewCell : public pf::TableViewCell {
public:
    using Entries = std::vector<std::shared_ptr<AirPortApbeanlistModel>>;

    static constexpr const char* kReuseIdentifier = "TLCityGroupCell";
    static constexpr const char* kButtonImage = "btnCity";
    static constexpr const char* kNoDataText = "暂无数据";
    static constexpr double kButtonHeight = 38;
    static constexpr double kRowStep = 43;

    static std::shared_ptr<CityViewTableViewCell> create(const std::string& reuseIdentifier = kReuseIdentifier);
    explicit CityViewTableViewCell(const std::string& reuseIdentifier);

    // 36 for no entries; else the number of button rows × 43 + 30.
    static double getCellHeightOfCityArray(const Entries& entries);
    // Buttons per row: 4 on screens wider than 375 points, else 3.
    static int columns();

    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);
    void setCityArray(const Entries& entries);
    // Handed over by the picker; the row shows nothing different for it.
    std::string currentCity;
    std::weak_ptr<CityViewCellDelegate> delegate;

    void layoutSubviews() override;
    void draw(pf::DrawContext& ctx) const override;
    std::string typeName() const override { return "CityViewTableViewCell"; }

private:
    void buttonTapped(pf::Button& button);

    std::string title_;
    Entries cityArray_;
    std::shared_ptr<pf::Label> titleLabel_;
    std::shared_ptr<pf::Label> noDataLabel_;
    std::vector<std::shared_ptr<pf::Button>> buttons_;
};
