#pragma once
// RedEnvelopePaging: the paging of the envelope lists and of an envelope's claims. Ten a page
// behind the 64-point top bar, the load-more footer at the end of the list ("加载中...", then
// "已显示全部内容"); a page that fails while nothing is shown yet gives the network error page,
// whose "重新加载" asks for the first page again; a failed later page keeps what is shown.
#include <functional>
#include <memory>

#include "widgets/PagedList.h"

namespace pf {
class TableView;
class View;
}  // namespace pf

namespace RedEnvelopePaging {

// What the paged screen keeps: the rows it takes in.
class Pages {
public:
    virtual ~Pages() = default;
    // Takes an accepted page in; returns whether more pages follow.
    virtual bool takePage(long page, const ServiceReply& reply) = 0;
    virtual size_t rowCount() const = 0;
    // A page was taken in (the error page is not shown over it).
    virtual bool showsSomething() const = 0;
    virtual bool showsFooter() const = 0;
};

std::shared_ptr<PagedList> attach(const std::shared_ptr<pf::TableView>& table, const std::shared_ptr<pf::View>& host,
                                  std::weak_ptr<Pages> pages, PagedList::Fetch fetch, bool pullToRefresh);

}  // namespace RedEnvelopePaging
