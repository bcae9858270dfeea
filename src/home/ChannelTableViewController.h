#pragma once
// ChannelTableViewController: the channel pages made of one table under a banner header: the
// handpicked page and the discover pages. What they share:
//
// - the table (grouped, white, without separators, the page its data source and delegate) and
//   its header: the picture "default_img_banner" (W × W/2, W the screen width, a grey line along
//   its bottom) until banners are shown, then the banner carousel of the banners with pictures;
// - the banner request ("common/ad" with the page's slot) and the recommendation request
//   ("recommend/recommendList" with the page's channel), also sent by a pull on the table. An
//   accepted banner reply is cached under the page's name and replaces the banners: a list with
//   pictures becomes the carousel, an empty one gives the header a zero frame; an accepted
//   recommendation is cached under the page's name and replaces the one shown. Other replies keep
//   what is shown; the table is reloaded after every reply that came;
// - offline, the cached replies instead;
// - the bundle list of section titles and row pictures ("headTitle", "icons" per entry), and the
//   section header: a red mark and the entry's title on a white band 40 points high.
#include <memory>
#include <string>
#include <vector>

#include "home/ChannelViewController.h"
#include "platform/lists/TableView.h"
#include "widgets/EScrollerView.h"

class SelectionModel;

class ChannelTableViewController : public ChannelViewController,
                                   public pf::TableViewDataSource,
                                   public pf::TableViewDelegate,
                                   public EScrollerViewDelegate {
public:
    static constexpr const char* kDefaultHeader = "default_img_banner";
    static constexpr const char* kSectionMark = "find_vertical_red_line";
    static constexpr double kSectionHeaderHeight = 40;

    void requestAdvertList();
    void requestRecommend();

protected:
    // The page's banner slot and recommendation channel, and the names their last accepted
    // replies are cached under.
    struct Source {
        const char* scope;
        const char* fortype;
        const char* advertCache;
        const char* recommendCache;
    };
    virtual Source source() const = 0;
    // After an accepted recommendation has been stored, before the table reloads.
    virtual void recommendationArrived() {}

    // Makes the table in `frame`, adds it to the view with the default header, and attaches the
    // pull-to-refresh (30 × 30, ring `borderWidth` points wide) that sends both requests.
    void buildTable(const pf::Rect& frame, double borderWidth);
    // The carousel of the banners' pictures as the table's header, or, with no picture, the
    // header folded to a zero frame.
    void applyBannerHeader();
    // The cached replies in place of the requests: the banners (shown when any has a picture; with
    // `foldEmptyHeader` an empty list folds the header), then the recommendation. No reload.
    void loadCachedReplies(bool foldEmptyHeader);

    // A JSON list of the bundle (at `resource`); an empty list when missing or not a list.
    static pf::Value readBundleList(const char* resource);
    // The page's bundle list of section titles and row pictures.
    void loadChannelList(const char* resource) { channelList_ = readBundleList(resource); }
    std::string headTitle(size_t entry) const;
    std::vector<std::string> icons(size_t entry) const;
    // The section header of a list entry: the mark at (markX, 10, 4, 23), the title at
    // (20, 14, W − 140, 14) in grey 77/255, system font 14.
    std::shared_ptr<pf::View> sectionHeaderView(double width, double markX, size_t entry) const;

    std::shared_ptr<pf::TableView> table_;
    std::shared_ptr<SelectionModel> selectionModel_;

private:
    void showCarousel();

    pf::Value channelList_;
};
