#include "redenvelope/RedEnvelopePaging.h"

#include "platform/controllers/Screen.h"
#include "platform/lists/TableView.h"
#include "redenvelope/RedEnvelopeTopBar.h"
#include "widgets/ViewLoading.h"

std::shared_ptr<PagedList> RedEnvelopePaging::attach(const std::shared_ptr<pf::TableView>& table,
                                                     const std::shared_ptr<pf::View>& host,
                                                     std::weak_ptr<Pages> pages, PagedList::Fetch fetch,
                                                     bool pullToRefresh) {
    const pf::Rect screen = pf::Screen::main().bounds();
    const double top = RedEnvelopeTopBar::kHeight;
    std::weak_ptr<pf::TableView> weakTable = table;
    std::weak_ptr<pf::View> weakHost = host;
    auto paged = std::make_shared<std::weak_ptr<PagedList>>();
    auto list = PagedList::attach(
        table, host,
        {.fetch = std::move(fetch),
         .takePage = [pages](long page, const ServiceReply& reply) {
             auto p = pages.lock();
             return p && p->takePage(page, reply);
         },
         .rowCount = [pages] {
             auto p = pages.lock();
             return p ? p->rowCount() : size_t(0);
         },
         .reload = [weakTable] {
             if (auto t = weakTable.lock()) t->reloadData();
         },
         .onRefusal = [weakHost, paged, pages](const ServiceReply&) {
             auto h = weakHost.lock();
             auto p = pages.lock();
             if (!h || !p || p->showsSomething()) return;
             ViewLoading::configBlankPage(h, 4, false, true, [paged] {
                 if (auto p = paged->lock()) p->loadFirstPage();
             });
         },
         .onAccepted = [weakHost](long, const ServiceReply&) {
             if (auto h = weakHost.lock()) ViewLoading::configBlankPage(h, 18, true, false, {});
         },
         .pullToRefresh = pullToRefresh,
         .showsFooter = [pages] {
             auto p = pages.lock();
             return p && p->showsFooter();
         },
         .blankPages = false,
         .footer = PagedList::Footer::InfiniteScrolling,
         .loadingFrame = pf::Rect(0, top, screen.width(), screen.height() - top)});
    *paged = list;
    return list;
}
