#pragma once
// PhotoListView: the full-screen photo browser. It is built off screen (black mask, a
// horizontally paging scroller of ImgScrollView pages, the counter "0/0" in white system 15 near
// the top) and attaches itself to the key window only while it is open: opening on a photo adds
// it, and a tap on a page closes it and it leaves the window again.
//
// Opening (the block of clickCollectionViewCellAction, with the thumbnail collection view, the
// tapped index path and the photo list) shows the tapped photo, counter "i/n". The picture grows
// from the thumbnail, the image view tagged 1992 in the tapped cell; a cell without one gets a
// fade-in instead (both kAnimationDuration, 0.3 s). An index path outside the list is ignored.
//
// A photo is an address text, or a dictionary read for "bigpicPath", then "photoUrl", then its
// first text value with an http or https scheme and a .png, .jpg or .jpeg ending (any case). The
// full-size picture is that address without "_small".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/lists/IndexPath.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/View.h"
#include "widgets/ImgScrollView.h"

namespace pf {
class CollectionView;
class Label;
}  // namespace pf

class PhotoListView : public pf::View, public pf::ScrollViewDelegate, public ImgScrollViewDelegate {
public:
    using OpenAction =
        std::function<void(const std::shared_ptr<pf::CollectionView>& collectionView, const pf::IndexPath& indexPath,
                            const pf::Value& photos)>;
    static constexpr long kThumbnailTag = 1992;
    static constexpr double kAnimationDuration = 0.3;

    // initWithFrame: (callers give the screen's bounds).
    static std::shared_ptr<PhotoListView> create(const pf::Rect& frame);
    // A browser the size of the main screen.
    static std::shared_ptr<PhotoListView> photoListView();
    ~PhotoListView() override;

    // The open action. It keeps the browser alive until it has been run; once open, the window
    // holds the browser until it closes.
    OpenAction clickCollectionViewCellAction();
    void open(const std::shared_ptr<pf::CollectionView>& collectionView, const pf::IndexPath& indexPath,
              const pf::Value& photos);
    // Closes the browser: the picture goes back to its thumbnail (or the browser fades), then it
    // leaves the window.
    void close();

    // The address a photo entry names ("" when none), and its full-size form.
    static std::string pictureAddress(const pf::Value& photo);
    static std::string fullSizeAddress(const pf::Value& photo);

    // The scroller's delegate and the pages' tap delegate.
    void scrollViewDidEndDecelerating(pf::ScrollView& scrollView) override;
    void scrollViewDidEndDragging(pf::ScrollView& scrollView, bool decelerate) override;
    void tapImageViewTappedWithObject(ImgScrollView& page) override;

    std::string typeName() const override { return "PhotoListView"; }

    explicit PhotoListView(const pf::Rect& frame);

private:
    void setUp();
    void showPage(long index);

    std::shared_ptr<pf::View> mask_;
    std::shared_ptr<pf::ScrollView> scroller_;
    std::shared_ptr<pf::Label> counter_;
    std::vector<std::shared_ptr<ImgScrollView>> pages_;
    long current_ = 0;
    bool open_ = false;
};
