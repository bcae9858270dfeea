#pragma once
// The rows of the member level screen ("我的权益"), each inset 20 points from the screen's sides.
//
// LevelPriceCell: the spending, white on #FF3760 with its top corners rounded: the caption and
// "￥ " followed by the amount exactly as given (the sign small, the amount large).
// LevelCurrentLevelCell: the level's badge ("圆角矩形-2" with "rank" and the level in yellow
// bold 10), as wide as the level's text plus 15.
// LevelArrowCell: the bottom row's picture.
// LevelContentHeaderView: the rights area: the round waiting picture and "精彩权益 敬请期待".
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf

class LevelPriceCell : public pf::TableViewCell {
public:
    LevelPriceCell();
    void setCostPrice(const std::string& costPrice);
    void layoutSubviews() override;
    std::string typeName() const override { return "LevelPriceCell"; }

private:
    std::shared_ptr<pf::Label> wordLabel_;
    std::shared_ptr<pf::Label> priceLabel_;
    std::string costPrice_;
};

class LevelCurrentLevelCell : public pf::TableViewCell {
public:
    static constexpr const char* kBadgeId = "levelBadge";
    LevelCurrentLevelCell();
    void setCurrentLevel(const std::string& level);
    void layoutSubviews() override;
    std::string typeName() const override { return "LevelCurrentLevelCell"; }

private:
    std::shared_ptr<pf::View> containView_;
    std::shared_ptr<pf::Label> currentLabel_;
    std::shared_ptr<pf::Button> iconBtn_;
    std::shared_ptr<pf::ImageView> iconImage_;
    std::shared_ptr<pf::Label> iconLabel_;
    std::string currentLevel_;
};

class LevelArrowCell : public pf::TableViewCell {
public:
    LevelArrowCell();
    void layoutSubviews() override;
    std::string typeName() const override { return "LevelArrowCell"; }

private:
    std::shared_ptr<pf::ImageView> back_image_;
};

class LevelContentHeaderView : public pf::View {
public:
    explicit LevelContentHeaderView(const pf::Rect& frame);
    void setMemberLevel(const std::string& level) { memberLevel_ = level; }
    // Builds the area's contents (once).
    void createTableView();
    std::string typeName() const override { return "LevelContentHeaderView"; }

private:
    std::string memberLevel_;
    bool built_ = false;
};
