#pragma once
// ZqvMedalViewController: a medal wall: eight medals in fixed slots of a three-column grid (their
// `taskId`), locked until earned, then lit, and a closing ninth tile; the header counts the medals
// collected and lays its mask over the rest.
//
// The own wall ("我的勋章", reports "my_medal") asks for every medal ("medal/getAllMedals",
// behind the loading view; none, a refusal or a failure shows "暂无勋章") and for the member's
// own ("medal/listUserMedals": each lights its slot once, their number is the count; a refusal
// or failure changes nothing). A wall from a member's home page ("%@的勋章", "TA的勋章" without a
// name) asks only for every medal: the page's medals light the slots, the profile's count is the
// count (missing or a null reads 0).
//
// A tile (lit or locked) opens the medal's pop-up; its go button leads by the medal's name:
// "途途精灵" the discover page, "社交明星" and "谢耳朵" the community's questions tab, "一呼百应"
// and "万众瞩目" its companions tab (the community's back returns here), "特邀达人" the home page
// of the account the medals name, "壕气冲天" the flight search, "中奖秘籍" the top-up; any other
// name only closes the pop-up. A medal whose `taskId` is outside 1 to 8 lights nothing, and a
// slot without its medal shows no name.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "base/screens/PointsScreens.h"
#include "platform/lists/CollectionView.h"
#include "platform/lists/CollectionViewFlowLayout.h"

class ZqvMedalViewController : public BaseViewController,
                               public pf::CollectionViewDataSource,
                               public pf::CollectionViewDelegateFlowLayout {
public:
    static constexpr const char* kGridId = "medalGrid";
    static constexpr long kNoMedalPage = 29;
    // The slots' locked artwork, in slot order (the lit artwork drops the last "1").
    static const std::array<const char*, 8> kLockedArtwork;

    explicit ZqvMedalViewController(Routes::MedalWall wall = {});

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Lights the slot of each medal (works before the view loads).
    void setHaveGetImageArray(const std::vector<std::shared_ptr<ZQMedalMessageModel>>& medals);

    long numberOfItemsInSection(pf::CollectionView&, long) override { return 9; }
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    std::shared_ptr<pf::CollectionReusableView> viewForSupplementaryElementOfKind(pf::CollectionView& collectionView,
                                                                                 const std::string& kind,
                                                                                 const pf::IndexPath& indexPath) override;
    bool shouldSelectItemAtIndexPath(pf::CollectionView&, const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "ZqvMedalViewController"; }

private:
    // Every medal, as the request's mapper makes them.
    struct Wall {
        std::vector<std::shared_ptr<ZQMedalMessageModel>> medals;
        std::string adminId;
    };
    void getMedalMessage();
    void getUnLockMedalMessage();
    std::shared_ptr<ZQMedalMessageModel> medalInSlot(long slot) const;
    void route(const std::string& name);
    void gotoZqvCommunity(long tab);

    Routes::MedalWall wall_;
    std::vector<std::shared_ptr<ZQMedalMessageModel>> modelList_;
    std::array<std::string, 8> bgImageArray_;
    std::string medalCount_;
    std::string adminId_;
    std::shared_ptr<pf::CollectionView> zqvCollectionView_;
};
