#pragma once
// ZQQuestionSearchController: the community's keyword search ("搜索"), over one kind of result
// that its opener gives before the view loads (setResults): questions (the questions tab,
// questions/QuestionSearchResults) or companion posts (the companions square,
// companions/MateSearchResults). Its own top bar holds the keyword field (the kind's placeholder,
// the keyboard up from the start) and "取消"; the navigation bar is hidden while it shows.
//
// The return key searches (an empty keyword sends nothing) and shows the load-more footer. A
// first page of 10 or more rows keeps the footer shown, fewer hide it; a later page without rows
// writes "已显示全部约伴" (in both modes). A load-more asks for the keyword of the last first page
// that was accepted (not what the field holds since), and nothing before there is one. A first
// page that is refused empties the rows shown and says the service's message with the error
// icon; one that fails empties them and shows the blank page of the kind (no reload button). A later page that fails or is refused changes nothing and its
// page is asked for again next time.
//
// A row opens what its kind opens; the avatar opens the author's home page; a photo the photo
// browser.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "core/ServiceReply.h"
#include "core/ZqvNetAPIClient.h"
#include "platform/controllers/Screen.h"
#include "platform/lists/TableView.h"
#include "platform/ui/TextField.h"
#include "widgets/PhotoListView.h"

namespace pf {
class Button;
}

class PagedList;

// One kind of search result: what the search asks for with a keyword, and how its rows are kept,
// shown and opened. The opener makes it; the search holds it.
class SearchResults {
public:
    virtual ~SearchResults() = default;
    // The keyword field's placeholder, and the blank page of a first page that fails.
    virtual const char* placeholder() const = 0;
    virtual long blankPageKind() const = 0;
    virtual std::shared_ptr<ServiceRequest> fetch(const std::string& keyword, long page,
                                                  ZqvNetAPIClient::Handler done) const = 0;
    // Takes an accepted page's rows after those held; returns how many the page held.
    virtual size_t take(const ServiceReply& reply) = 0;
    virtual void clear() = 0;
    virtual size_t count() const = 0;
    virtual void registerIn(pf::TableView& table) const = 0;
    // The row at `indexPath` (`last`: the list's last row), whose avatar runs `openHome`.
    virtual std::shared_ptr<pf::TableViewCell> cell(pf::TableView& table, const pf::IndexPath& indexPath, bool last,
                                                    std::function<void()> openHome) const = 0;
    virtual double height(size_t row, bool last) const = 0;
    // Whose row it is (the avatar's home page), and the screen the row opens.
    virtual std::string authorOf(size_t row) const = 0;
    virtual std::shared_ptr<pf::ViewController> detailOf(size_t row) const = 0;

protected:
    // A row's avatar runs `openHome`, a photo of its strip opens the photo browser.
    template <class Cell>
    static void handRowTaps(const std::shared_ptr<Cell>& cell, std::function<void()> openHome,
                            const std::shared_ptr<pf::CollectionView>& (Cell::*strip)() const) {
        cell->setSelectButtonClickBack(std::move(openHome));
        std::weak_ptr<Cell> weakCell = cell;
        cell->setMateTableViewCellCollectionSelected([weakCell, strip](const pf::IndexPath& photo, const pf::Value& photos) {
            auto c = weakCell.lock();
            if (!c) return;
            PhotoListView::create(pf::Screen::main().bounds())->clickCollectionViewCellAction()(((*c).*strip)(), photo, photos);
        });
    }
};

// The rows of a kind of result whose reply maps into a list of its records (each with the
// `memberId` of its author).
template <class Record>
class SearchResultsOf : public SearchResults {
public:
    using Rows = std::vector<std::shared_ptr<Record>>;

    size_t take(const ServiceReply& reply) override {
        const auto* rows = reply.mappedAs<Rows>();
        if (!rows) return 0;
        rows_.insert(rows_.end(), rows->begin(), rows->end());
        return rows->size();
    }
    void clear() override { rows_.clear(); }
    size_t count() const override { return rows_.size(); }
    std::string authorOf(size_t row) const override { return rows_[row]->memberId; }

protected:
    Rows rows_;
};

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

    void setResults(std::shared_ptr<SearchResults> results) { results_ = std::move(results); }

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
    void buildTopBar();
    void cancelButtonClick();
    bool takePage(long page, const ServiceReply& reply);
    void settleRefusal(const ServiceReply& reply);
    void openHomePage(const std::string& memberId);

    std::shared_ptr<SearchResults> results_;
    // The rows of the last page taken.
    size_t lastPageRows_ = 0;
    // The keyword of the first page asked for (a later page asks for what the field holds).
    std::string pendingKeyword_;
    // What the last accepted first page said of the footer.
    bool footerShown_ = false;
    bool footerAttached_ = false;
    bool keyboardRaised_ = false;
    std::shared_ptr<pf::TextField> searchTextField_;
    std::shared_ptr<pf::Button> cancelButton_;
    std::shared_ptr<pf::TableView> tableView_;
    std::shared_ptr<PagedList> paged_;
};
