#pragma once
// PagedList: the paging of a list screen, the same for every paged list of the application.
//
// It owns the list's pull-down header and pull-up footer (QRVRefresh), the full-screen loading
// view of the first load and the blank page, and the page counter; the screen keeps the rows and
// says how to ask for a page and how to take one in:
//
//     paged_ = PagedList::attach(table_, view(), {
//         .fetch = [weak](long page, auto done) { ... return PCMNWE::someList(page, done); },
//         .takePage = [weak](long page, const ServiceReply& reply) {  // an accepted page
//             if (page == 0) rows.clear();                          // the first page replaces
//             append reply.records<Row>("root");
//             return page + 1 < totalPages;                          // more pages follow?
//         },
//         .rowCount = [weak] { return rows.size(); },
//         .reload = [weak] { table->reloadData(); },
//     });
//     paged_->loadFirstPage();
//
// Rules, whatever the screen:
//   - one page request at a time: a new one (a refresh during a load-more) cancels the one in
//     flight, so the reply to a superseded request never lands;
//   - the page counter advances only when a page is accepted; a refused or failed page keeps the
//     rows shown and the page number, and the same page is asked for next time;
//   - after an accepted page the footer hides while the list is empty and otherwise says whether
//     more pages follow ("已显示全部内容" when none); the blank page of `blankPageKind` shows
//     while the list is empty;
//   - a refused or failed page with an empty list shows the error page, whose reload button asks
//     for the first page again with the loading view;
//   - `onRefusal` (optional) hears every page that was not accepted, after the list has settled
//     (a screen shows the service's message there), and `onAccepted` (optional) every accepted
//     one, after the list and its footer have settled. Handled replies ("8000", "9998", "3005":
//     the client has acted) settle the list like a refusal;
//   - a load-more before any accepted page asks for nothing (there is no page to follow);
//   - a list that says `asksPastAnEmptyPage` never ends after a later page: one that added no row
//     shows the footer's end text, and the next pull asks for the page after it;
//   - a list whose first batch comes from elsewhere says so with setAcceptedPage: the request in
//     flight is given up and the next load-more asks for the page after it.
// The footer is the pull-up footer (QRVRefresh) or, for lists that say so, the load-more footer
// that triggers at the end of the content (QKSVInfiniteScrollingView): shown or hidden, stopped,
// and in its no-more-data state (its end text) when no more pages follow.
// The requests belong to the PagedList, which belongs to its screen: a screen that is gone
// hears nothing.
#include <functional>
#include <memory>
#include <optional>

#include "core/ServiceReply.h"
#include "core/ServiceRequest.h"
#include "core/ZqvNetAPIClient.h"

#include "platform/ui/Geometry.h"

namespace pf {
class ScrollView;
class View;
}  // namespace pf

class QKSVInfiniteScrollingView;
class QRVRefreshFooter;
class QRVRefreshHeader;

class PagedList : public std::enable_shared_from_this<PagedList> {
public:
    using Fetch = std::function<std::shared_ptr<ServiceRequest>(long page, ZqvNetAPIClient::Handler done)>;
    enum class Footer { PullUp, InfiniteScrolling };

    struct Config {
        Fetch fetch{};
        // Takes an accepted page into the rows; returns whether more pages follow.
        std::function<bool(long page, const ServiceReply& reply)> takePage{};
        std::function<size_t()> rowCount{};
        std::function<void()> reload{};
        std::function<void(const ServiceReply& reply)> onRefusal{};
        std::function<void(long page, const ServiceReply& reply)> onAccepted{};
        // The first page's number (0, or 1 for the hotel lists).
        long firstPage = 0;
        // The blank page shown while the list is empty (ViewLoading::configBlankPage kinds).
        long blankPageKind = 0;
        // Whether the list gets the pull-down header (lists without pull-to-refresh say false).
        bool pullToRefresh = true;
        // After an accepted page: whether the footer shows. Empty: while the list has rows.
        std::function<bool()> showsFooter{};
        // Whether the widget shows the blank and error pages itself. A screen with empty and
        // failure views of its own says false and shows them from takePage and onRefusal.
        bool blankPages = true;
        // The footer kind (the pull-up footer unless the list says otherwise).
        Footer footer = Footer::PullUp;
        // Where the first page's loading view shows, in the host's coordinates (none: over the
        // whole host).
        std::optional<pf::Rect> loadingFrame{};
        // Whether the list stays open after a later page without rows: the load-more footer shows
        // its end text, yet each further pull asks for the page after it. Off: takePage decides,
        // and a list without more pages asks for none.
        bool asksPastAnEmptyPage = false;
    };

    // Attaches the header and footer to `list` (the footer hidden until a page has rows);
    // `host` shows the loading view and the blank page.
    static std::shared_ptr<PagedList> attach(const std::shared_ptr<pf::ScrollView>& list,
                                             const std::shared_ptr<pf::View>& host, Config config);

    // The first page with the full-screen loading view.
    void loadFirstPage();
    // The first page again (the header's action).
    void refresh();
    // The page after the last accepted one (the footer's action).
    void loadMore();
    // The tabs' page convention: -1 the first load (loadFirstPage), 0 the first page again
    // (refresh), any other page the next one (loadMore).
    void requestPage(long page);
    // Cancels the request in flight; the header and footer stop.
    void cancel();
    // The rows of `page` were taken in elsewhere: cancels the request in flight, and the next
    // load-more asks for the page after `page`.
    void setAcceptedPage(long page);

    // The last accepted page; firstPage - 1 before any.
    long page() const { return page_; }
    // The page of the last request made (in flight or answered); firstPage - 1 before any.
    long requestedPage() const { return requested_; }
    bool isLoading() const { return inFlight_ && inFlight_->isPending(); }
    std::shared_ptr<QRVRefreshHeader> header() const;
    // The footer of the list's kind (nullptr for the other kind).
    std::shared_ptr<QRVRefreshFooter> footer() const;
    std::shared_ptr<QKSVInfiniteScrollingView> infiniteFooter() const;

    PagedList(const std::shared_ptr<pf::ScrollView>& list, const std::shared_ptr<pf::View>& host, Config config);
    ~PagedList();
    PagedList(const PagedList&) = delete;
    PagedList& operator=(const PagedList&) = delete;

private:
    void request(long page, bool withLoadingView);
    void arrived(long page, const ServiceReply& reply);
    void settle();
    void settleFooter(bool accepted, bool show, bool more);
    // The load-more footer's end text, on a footer that stays open.
    void showEndText();

    std::weak_ptr<pf::ScrollView> list_;
    std::weak_ptr<pf::View> host_;
    Config config_;
    long page_;
    long requested_;
    bool loadingView_ = false;
    std::shared_ptr<ServiceRequest> inFlight_;
};
