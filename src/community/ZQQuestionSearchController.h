#pragma once
// ZQQuestionSearchController: the community's keyword search ("搜索"), over questions
// (isFromPartner false: "qa/questionList" with `questions.questionTitle`, `type` "2", `toPage`;
// rows in `data`) or companion posts (isFromPartner true: "tripmate/searchMate" with `keyword`,
// `toPage`, `pageSize` "10"; rows in `data`.`root`). Its own top bar holds the keyword field
// (placeholder "输入关键词搜索问题" / "输入关键词搜索约伴", the keyboard up from the start) and "取消"; the
// navigation bar is hidden while it shows.
//
// The return key searches (an empty keyword sends nothing) and shows the load-more footer. A
// first page of 10 or more rows keeps the footer shown, fewer hide it; a later page without rows
// writes "已显示全部约伴" (in both modes). A load-more asks for the keyword of the last first page
// that was accepted (not what the field holds since), and nothing before there is one. A first
// page that is refused empties the rows shown and says the service's message with the error
// icon; one that fails empties them and shows the blank page of the mode ("暂无问答" /
// "暂无约伴", no reload button). A later page that fails or is refused changes nothing and its
// page is asked for again next time.
//
// A row opens the question (the member's own screen or the other one, with the whole record) or
// the companion post; the avatar opens the author's home page; a photo the photo browser.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "community/ZQPartenerListModel.h"
#include "core/ServiceReply.h"
#include "core/ZqvQuestionListModel.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextField.h"

namespace pf {
class Button;
}

class PagedList;

class ZQQuestionSearchController : public BaseViewController,
                                   public pf::TableViewDataSource,
                                   public pf::TableViewDelegate,
                                   public pf::TextFieldDelegate {
public:
    static constexpr const char* kTitle = "搜索";
    static constexpr const char* kQuestionPlaceholder = "输入关键词搜索问题";
    static constexpr const char* kMatePlaceholder = "输入关键词搜索约伴";
    static constexpr const char* kCancelTitle = "取消";
    static constexpr const char* kEndText = "已显示全部约伴";
    static constexpr const char* kSearchIcon = "searchbar_textfield_search_icon";
    static constexpr const char* kKeywordId = "searchKeyword";
    // A first page of this many rows or more keeps the footer.
    static constexpr size_t kFullPage = 10;

    void setIsFromPartner(bool value) { isFromPartner_ = value; }
    // The opener's lists, held and not used.
    void setQuestionsArray(std::vector<std::shared_ptr<ZqvQuestionListModel>> list) { questionsArray_ = std::move(list); }
    void setMateArray(std::vector<std::shared_ptr<ZQPartenerListModel>> list) { mateArray_ = std::move(list); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The first page of results for `keyword`; nothing for an empty keyword.
    void requestDataWithKeyWord(const std::string& keyword);
    // Shows the load-more footer and sets it up.
    void requesMoreData();
    // Shows the navigation bar and pushes `vc`, animated.
    void pushViewController(const std::shared_ptr<pf::ViewController>& vc);

    // The keyword field.
    bool shouldBeginEditing(pf::TextField& field) override { return true; }
    bool shouldReturn(pf::TextField& field) override;

    // The list.
    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void scrollViewWillBeginDragging(pf::ScrollView& scrollView) override;

    std::string typeName() const override { return "ZQQuestionSearchController"; }

private:
    // One row: a question or a companion post.
    struct Row {
        std::shared_ptr<ZqvQuestionListModel> question;
        std::shared_ptr<ZQPartenerListModel> mate;
        const std::string& memberId() const { return question ? question->memberId : mate->memberId; }
    };

    void buildTopBar();
    void cancelButtonClick();
    long blankPageKind() const;
    bool takePage(long page, const ServiceReply& reply);
    void settleRefusal(const ServiceReply& reply);
    void openHomePage(const std::string& memberId);

    bool isFromPartner_ = false;
    std::vector<std::shared_ptr<ZqvQuestionListModel>> questionsArray_;
    std::vector<std::shared_ptr<ZQPartenerListModel>> mateArray_;
    std::vector<Row> dataList_;
    // The keyword of the first page asked for, and of the last one accepted (load-more asks for it).
    std::string pendingKeyword_;
    std::string acceptedKeyword_;
    // What the last accepted first page said of the footer.
    bool footerShown_ = false;
    bool footerAttached_ = false;
    bool keyboardRaised_ = false;
    std::shared_ptr<pf::TextField> searchTextField_;
    std::shared_ptr<pf::Button> cancelButton_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<PagedList> paged_;
};
