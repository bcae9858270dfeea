#pragma once
// PhotoChartListView: the full-screen viewer of the pictures of one private chat. A tap on a
// picture bubble grows that picture from its place in the chat to the whole screen over a black
// backdrop; the member pages sideways through every picture of the chat in row order (a counter
// "%li/%li" at the top), zooms a page (ImgScrollView), and a single tap closes the viewer: the
// picture shrinks back to the place of the picture first tapped and the viewer leaves the window.
// While it is open the status bar is hidden through the screen that opened it (the chat), and put
// back as it was afterwards.
//
// Layout (W × H the main screen): the viewer covers the screen, topmost in the key window from its
// creation, invisible until opened; the backdrop; the paging scroller (−10, 0, W + 20, H) whose
// slots are W + 20 wide and hold a page W wide 10 points in, so that 20 points of black part two
// pictures; the counter ((W − 60) / 2, 15, 60, 25), white bold 15, hidden until opened.
//
// The open action takes the chat's list, the tapped row, the picture list (one entry per picture
// of the chat: an address, or a dictionary one of whose values is the address) and the row list
// (each picture's row as decimal text). A picture entry's full-size address is a text with every
// "_small" removed, or a dictionary's first "http://" value ending ".png", ".jpg" or ".JPG", so
// cleaned; its thumbnail the same uncleaned. The tapped row's picture is its picture cell's view
// tagged 1001; a row of any other kind opens nothing. The page shown is the last row-list entry
// naming the tapped row (the first when none does). Every page is made at once: the others show
// the thumbnail when the image loader holds it in memory, else a grey (0xE5E5E5) placeholder,
// until their full picture arrives (loaded at low priority; the current page's at high).
#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/Value.h"
#include "platform/lists/IndexPath.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/View.h"
#include "widgets/ImgScrollView.h"

namespace pf {
class Label;
class TableView;
}  // namespace pf
class BaseViewController;

class PhotoChartListView : public pf::View, public pf::ScrollViewDelegate, public ImgScrollViewDelegate {
public:
    using OpenAction = std::function<void(const std::shared_ptr<pf::TableView>& list, const pf::IndexPath& indexPath,
                                          const pf::Value& pictures, const pf::Value& rows)>;

    static constexpr long kPictureTag = 1001;
    static constexpr double kSlotGap = 10;  // on each side of a page
    static constexpr double kOpenDuration = 0.4;
    static constexpr double kCloseDuration = 0.3;

    // photoChartListView / initWithFrame: (whatever frame is given, the viewer covers the screen)
    // for the screen that opens it, which takes the status-bar flag (held weakly).
    static std::shared_ptr<PhotoChartListView> photoChartListView(std::weak_ptr<BaseViewController> screen);
    static std::shared_ptr<PhotoChartListView> create(const pf::Rect& frame, std::weak_ptr<BaseViewController> screen);

    // Set when the viewer is made; holds it weakly and opens it.
    OpenAction clickCollectionViewCellAction;
    // myHeadView:didClickedWithIndexPath:totalImageCount:pathArrayCount: — opens the viewer.
    void myHeadView(const std::shared_ptr<pf::TableView>& list, const pf::IndexPath& indexPath, const pf::Value& pictures,
                    const pf::Value& rows);
    // Hands the status-bar flag to the screen that opened the viewer.
    void setStatusBarHiden(bool hidden);

    static std::string returnImageUrlFrom(const pf::Value& entry);
    static std::string returnImageSmallUrlFrom(const pf::Value& entry);

    long currentIndex() const { return currentIndex_; }

    // ImgScrollViewDelegate: a single tap on a page closes the viewer.
    void tapImageViewTappedWithObject(ImgScrollView& page) override;
    // pf::ScrollViewDelegate: the counter follows the scroller; a settled page resets the zoom of
    // the others.
    void scrollViewDidScroll(pf::ScrollView& scrollView) override;
    void scrollViewDidEndDecelerating(pf::ScrollView& scrollView) override;

    std::string typeName() const override { return "PhotoChartListView"; }

    PhotoChartListView();

private:
    void setUp();
    void setCounter(long shown);
    void addOtherPages(const std::shared_ptr<pf::TableView>& list, const pf::Value& pictures, const pf::Value& rows);
    std::shared_ptr<ImgScrollView> makePage(long index);
    bool statusBarHidden() const;

    std::shared_ptr<pf::View> markView_;
    std::shared_ptr<pf::ScrollView> myScrollView_;
    std::shared_ptr<pf::Label> titleLabel_;
    long currentIndex_ = 0;
    long totalIndex_ = 0;
    long tempPage_ = 0;
    pf::Rect orginRect_;
    bool fromNavigationBarHidden_ = false;
    std::weak_ptr<BaseViewController> screen_;
};
