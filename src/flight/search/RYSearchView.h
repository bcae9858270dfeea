#pragma once
// RYSearchView: the search bar of the picker search: a text field (placeholder
// "请输入城市名称或首字母", 14 points, clear button while editing, the stretchable background
// "searchbar_textfield_background" and the search icon as a 35 × 35 left view) from the left edge
// up to the "取消" button (54 points wide, white title) at the right edge; corners rounded 5,
// clear background. The field asks for the keyboard as soon as the bar is on screen. Each change
// of the text and a tap on "取消" go to the delegate (held weakly).
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class Button;
class Image;
class TextField;
}  // namespace pf

class RYSearchViewDelegate {
public:
    virtual ~RYSearchViewDelegate() = default;
    // "取消" was tapped.
    virtual void searchViewBackToPreviousCon() = 0;
    // The field's text changed.
    virtual void searchSuperViewReloadWithTextF(pf::TextField& field) = 0;
};

class RYSearchView : public pf::View {
public:
    static constexpr const char* kPlaceholder = "请输入城市名称或首字母";
    static constexpr const char* kCancelTitle = "取消";
    static constexpr const char* kFieldBackground = "searchbar_textfield_background";
    static constexpr const char* kSearchIcon = "searchbar_textfield_search_icon";
    static constexpr double kCancelWidth = 54;

    // A new bar, made in code.
    static std::shared_ptr<RYSearchView> searchViewWithNib();
    RYSearchView();

    // The named picture, stretchable with caps of half its height (top, bottom) and half its
    // width (left, right).
    static std::shared_ptr<pf::Image> resizableImageWithName(const std::string& name);
    // The cancel title's size: 15/14 below 600 points of screen height, 17/16 below 700, 18/17
    // below 800, 15/14 above (before / from system 9).
    static double cancelFontSize();

    std::weak_ptr<RYSearchViewDelegate> delegate;
    std::shared_ptr<pf::TextField> searchField() const { return searchField_.lock(); }
    std::shared_ptr<pf::Button> cancle() const { return cancle_.lock(); }

    void layoutSubviews() override;
    void didMoveToWindow() override;
    std::string typeName() const override { return "RYSearchView"; }

private:
    void wire();
    void textChanged(pf::TextField& field);
    void cancelTapped();

    std::weak_ptr<pf::TextField> searchField_;
    std::weak_ptr<pf::Button> cancle_;
};
