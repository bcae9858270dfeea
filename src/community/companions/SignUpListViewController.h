#pragma once
// SignUpListViewController: the applicants of a travel-companion post, for its creator. Made with
// the plain initialiser; the opener sets the post's id (decimal text) and the applicant count it
// knows (kept, not read), then pushes it.
//
// It lists "tripmate/listApplicants" under the title "报名#<city> <MM月dd日>求约伴#" ("暂无报名"
// when nobody applied). A pending application is agreed ("您确定同意吗？" / "同意") or refused
// ("您确定要拒绝吗？" / "确认"); an accepted decision reloads the list. The avatar opens the
// applicant's home page; an agreed applicant's telephone icon opens the call sheet, whose "拨打"
// dials the number's digits (a leading "+" kept) on a phone and says "您的设备不支持电话功能"
// elsewhere.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "community/companions/ZQBookingListModel.h"
#include "platform/lists/TableView.h"

class SignUpListViewController : public BaseViewController,
                                 public pf::TableViewDataSource,
                                 public pf::TableViewDelegate {
public:
    static std::shared_ptr<SignUpListViewController> create();

    void setMateId(const std::string& value) { mateId_ = value; }
    void setDataArrayNumber(long value) { dataArrayNumber_ = value; }

    void viewDidLoad() override;
    std::string typeName() const override { return "SignUpListViewController"; }

    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    // Whether the device places calls: its model names an iPhone and not the simulator.
    static bool isPhone();

private:
    void resquestinitData();
    void setTitleStringWithStartTime(const std::string& startTime, const std::string& fromCity);
    void confirmDecision(size_t row, bool agree);
    void postDecision(size_t row, bool agree);
    void addCoverViewWithPhone(const std::string& phone);
    void telephoneClick();
    void removeCoverView();

    std::string mateId_;
    long dataArrayNumber_ = 0;
    std::vector<std::shared_ptr<ZQBookingListModel>> dataArray_;
    std::shared_ptr<pf::TableView> tableview_;
    std::string phoneNumber_;
    std::weak_ptr<pf::View> cover_;
    std::weak_ptr<pf::View> buttonView_;
};
