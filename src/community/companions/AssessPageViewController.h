#pragma once
// AssessPageViewController: the appraisals of a completed travel-companion post ("评价"). Made
// with the plain initialiser; the opener sets the post's creator (setMembId) and the post's id as
// decimal text (setMateid), then pushes it.
//
// Two tabs: "我要评价", the fellow travellers the member may appraise
// ("tripmate/myAppliantsAppraises"; `isCreater` "1" when the member created the post), each
// open ("写评价" opens the appraisal form, "一键好评" gives "系统默认好评" at once) or appraised
// (the score and text given); and "获得评价", the appraisals received ("tripmate/listAppraises").
// "暂无评价" when a tab is empty. The selected tab loads every time the screen comes into view.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "community/companions/ZQAssessGetModel.h"
#include "community/companions/ZQAssessModel.h"
#include "core/ServiceReply.h"
#include "core/ServiceRequest.h"
#include "platform/lists/TableView.h"

namespace pf {
class Button;
class ImageView;
}  // namespace pf

class AssessPageViewController : public BaseViewController,
                                 public pf::TableViewDataSource,
                                 public pf::TableViewDelegate {
public:
    static std::shared_ptr<AssessPageViewController> create();

    void setMateid(const std::string& value) { mateid_ = value; }
    void setMembId(const std::string& value) { membId_ = value; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    std::string typeName() const override { return "AssessPageViewController"; }

    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

private:
    void addChangeBtns();
    void onType(pf::Button& button);
    void moveBannerLabel(long tag);
    void loadSelectedTab();
    void resquestAssessData();
    void resquestGetAssessData();
    void tabArrived(const ServiceReply& reply);
    void PostSystemAssessData(const ZQAssessModel& model);
    void pushToPersonPage(const std::string& memberId);
    void pushAssessForm(const ZQAssessModel& model);

    std::string mateid_;
    std::string membId_;
    bool isSel_ = true;  // the left tab, "我要评价"
    std::vector<std::shared_ptr<ZQAssessModel>> mine_;
    std::vector<std::shared_ptr<ZQAssessGetModel>> received_;
    std::shared_ptr<pf::TableView> assessTableView_;
    std::shared_ptr<pf::Button> traverBtn_;
    std::shared_ptr<pf::Button> contactBtn_;
    std::shared_ptr<pf::ImageView> bannarImageView_;
    std::shared_ptr<ServiceRequest> tabRequest_;
};
