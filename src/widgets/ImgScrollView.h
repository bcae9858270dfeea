#pragma once
// ImgScrollView: one zoomable picture page of the photo browsers. The page is its own scroll
// delegate, shows no scroll indicators, bounces when zooming and has a clear background. The
// picture (imageView, with a progress bar while it loads) sits in imageContainerView, which is
// what zooms; both clip. The picture is fitted to the page width and centred vertically when it
// is shorter than the page. Zoom runs from 1× to 3× once a picture is shown (1× before).
//
// A single tap (recognised once a double tap has failed) reports tapImageViewTappedWithObject
// to the tap delegate; a double tap goes back to 1× when zoomed in, else zooms on the tapped
// point to a rectangle of (page width, page height) ÷ the maximum zoom.
#include <memory>
#include <string>

#include "platform/foundation/Value.h"
#include "platform/lists/ScrollView.h"

namespace pf {
class Image;
class ImageView;
class ProgressView;
}  // namespace pf

class ImgScrollView;

class ImgScrollViewDelegate {
public:
    virtual ~ImgScrollViewDelegate() = default;
    virtual void tapImageViewTappedWithObject(ImgScrollView& page) {}
};

class ImgScrollView : public pf::ScrollView, public pf::ScrollViewDelegate {
public:
    static constexpr double kMaximumZoom = 3;

    static std::shared_ptr<ImgScrollView> create(const pf::Rect& frame);
    explicit ImgScrollView(const pf::Rect& frame);
    ~ImgScrollView() override;

    // setI_delegate: (held weakly).
    void setI_delegate(std::weak_ptr<ImgScrollViewDelegate> delegate) { tapDelegate_ = std::move(delegate); }

    const std::shared_ptr<pf::View>& imageContainerView() const { return container_; }
    const std::shared_ptr<pf::ImageView>& imageView() const { return imageView_; }

    // The start rectangle of the page (window coordinates): the thumbnail it grew from, where
    // the picture goes back to when the browser closes.
    void setContentWithFrame(const pf::Rect& windowRect) { startRect_ = windowRect; }
    const pf::Rect& contentFrame() const { return startRect_; }

    // The page being shown loads first: its next load is marked high priority.
    void setIsCurrentIndex(bool current) { current_ = current; }
    bool lastLoadWasHighPriority() const { return highPriority_; }

    // setImage:defaultImage: — resets the zoom (and the maximum zoom) to 1 and shows a picture
    // object at once.
    void setImage(const std::shared_ptr<pf::Image>& image);
    // An address text, or a dictionary whose "photoUrl" is the address: loaded through the
    // image loader over the default picture (a resource name), with the progress bar showing.
    void setImage(const pf::Value& entry, const std::string& defaultImageName);
    // The same over a default picture at hand (a thumbnail already shown, a plain colour).
    void setImage(const pf::Value& entry, std::shared_ptr<pf::Image> defaultImage);

    // Prepares the closing animation: hides the progress, stops the download, fills the picture
    // (aspect fill), spreads the container over the page and moves the picture back to the
    // start rectangle.
    void rechangeInitRdct();
    // Kept for callers of the older interface: neither changes anything.
    void setAnimationRect() {}
    void setImageHidden(bool) {}

    // Lays the picture out again: fitted to the width, centred when shorter than the page.
    void layoutImage();
    // The picture's frame in the container at 1×.
    pf::Rect fittedImageRect() const;

    // Scroll view delegate (the page's own).
    std::shared_ptr<pf::View> viewForZoomingInScrollView(pf::ScrollView& scrollView) override;
    void scrollViewDidZoom(pf::ScrollView& scrollView) override;

    std::string typeName() const override { return "ImgScrollView"; }

private:
    void setUp();
    void resetZoom();
    void singleTapped();
    void doubleTapped(pf::Point inImage);
    void centreContainer();

    std::weak_ptr<ImgScrollViewDelegate> tapDelegate_;
    std::shared_ptr<pf::View> container_;
    std::shared_ptr<pf::ImageView> imageView_;
    std::shared_ptr<pf::ProgressView> progress_;
    pf::Rect startRect_;
    bool current_ = false;
    bool highPriority_ = false;
};
