#pragma once
// ZqvMyMessageViewController: "我的消息", the older screen of two tabs: "通知" (notices of two kinds:
// someone answered the member's question, "answerQt", or commented on the member's answer,
// "answerAs"; other kinds take no room) and "私信" (the chat contacts grouped by day, each day headed
// "2016.05.03", in the order of its first contact). No other screen opens it.
//
// Every appearance asks both lists ("chat/getContactList" {memberId}, then "snsnews/snsnewsList"
// with no field), each under the loading view, which every reply ends. No notices: "暂无消息数据".
// A failed list is emptied and shows the error page, whose "重新加载" asks again. The page is the
// selected tab's: a reply for the other tab leaves it alone, and a list that arrives with rows
// takes it away. The tabs' badges show the unread notices of the last
// notice drawn and the contacts with unread messages. Switching tabs only redraws (with the empty
// page when that tab's list is empty). A contact opens the private chat; a notice asks
// "qa/getQuestionsById" {qtId} and opens the question: the member's own detail when the member
// asked it, else the other one, with the question as the service sent it. A member without a name
// shows as the masked mobile number.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "platform/lists/TableView.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf
class MessageModel;
class SysMessageModel;

class ZqvMyMessageViewController : public BaseViewController,
                                   public pf::TableViewDataSource,
                                   public pf::TableViewDelegate {
public:
    static constexpr const char* kTitle = "我的消息";
    static constexpr const char* kUnderlineImage = "PCM_ORDER_BANNAER";
    static constexpr const char* kPlaceholderImage = "default_img_loading";
    static constexpr long kEmptyPageKind = 19;
    static constexpr long kNoticesTag = 1001;
    static constexpr long kContactsTag = 1002;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void resquestinitData();
    void resquestinitSystemData();
    void requestQuestionDataWithId(const std::string& qtId, const std::string& sysMessId);
    // A tab's tap (tag 1001 the notices, 1002 the contacts).
    void onType(long tag);
    // The contacts grouped by day (the first 10 characters of `lastMsgTime`), in order.
    static std::vector<std::vector<std::shared_ptr<MessageModel>>> siftArray(
        const std::vector<std::shared_ptr<MessageModel>>& contacts);

    // pf::TableViewDataSource / pf::TableViewDelegate
    long numberOfSectionsInTableView(pf::TableView& tableView) override;
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    double heightForHeaderInSection(pf::TableView& tableView, long section) override;
    double heightForFooterInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView& tableView, long section) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "ZqvMyMessageViewController"; }

private:
    void addChangeBtns();
    bool contactsSelected() const;
    bool noticesSelected() const;
    void layBlankPage(bool hasData, bool hasError, bool contacts);

    std::shared_ptr<pf::TableView> messageTableView_;
    std::vector<std::shared_ptr<SysMessageModel>> sysmessageArray_;
    std::vector<std::vector<std::shared_ptr<MessageModel>>> messageArray_;
    std::shared_ptr<pf::Button> traverBtn_;
    std::shared_ptr<pf::Button> contactBtn_;
    std::shared_ptr<pf::Label> tipNumLabel_;
    std::shared_ptr<pf::Label> sixintipmsLabel_;
    std::shared_ptr<pf::ImageView> bannarImageView_;
    bool isSel_ = true;
};
