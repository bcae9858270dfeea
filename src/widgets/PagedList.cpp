#include "widgets/PagedList.h"

#include "platform/lists/ScrollView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "widgets/QKSVInfiniteScrollingView.h"
#include "widgets/QRVRefresh.h"
#include "widgets/ViewLoading.h"

std::shared_ptr<PagedList> PagedList::attach(const std::shared_ptr<pf::ScrollView>& list,
                                             const std::shared_ptr<pf::View>& host, Config config) {
    const bool header = config.pullToRefresh;
    const Footer footer = config.footer;
    auto paged = std::make_shared<PagedList>(list, host, std::move(config));
    if (header) QRVRefresh::addQRVRefreshHeaderWithTarget(list, paged, &PagedList::refresh);
    if (footer == Footer::InfiniteScrolling) {
        std::weak_ptr<PagedList> weak = paged;
        InfiniteScrolling::qkaddInfiniteScrollingWithActionHandler(list, [weak] {
            if (auto self = weak.lock()) self->loadMore();
        });
        InfiniteScrolling::setQkshowsInfiniteScrolling(*list, false);
    } else {
        QRVRefresh::addQRVRefreshFooterWithTarget(list, paged, &PagedList::loadMore)->setHidden(true);
    }
    return paged;
}

PagedList::PagedList(const std::shared_ptr<pf::ScrollView>& list, const std::shared_ptr<pf::View>& host,
                     Config config)
    : list_(list), host_(host), config_(std::move(config)), page_(config_.firstPage - 1), requested_(page_) {}

PagedList::~PagedList() {
    if (inFlight_) inFlight_->cancel();
}

std::shared_ptr<QRVRefreshHeader> PagedList::header() const {
    auto list = list_.lock();
    return list ? QRVRefresh::qrvRefreshHeader(*list) : nullptr;
}

std::shared_ptr<QRVRefreshFooter> PagedList::footer() const {
    auto list = list_.lock();
    return list && config_.footer == Footer::PullUp ? QRVRefresh::qrvRefreshFooter(*list) : nullptr;
}

std::shared_ptr<QKSVInfiniteScrollingView> PagedList::infiniteFooter() const {
    auto list = list_.lock();
    return list && config_.footer == Footer::InfiniteScrolling ? InfiniteScrolling::qkinfiniteScrollingView(*list)
                                                                 : nullptr;
}

void PagedList::loadFirstPage() { request(config_.firstPage, true); }

void PagedList::refresh() { request(config_.firstPage, false); }

void PagedList::requestPage(long page) {
    if (page < 0) {
        loadFirstPage();
    } else if (page == 0) {
        refresh();
    } else {
        loadMore();
    }
}

void PagedList::loadMore() {
    if (page_ < config_.firstPage) {
        // No page yet that another could follow.
        if (!inFlight_) settleFooter(false, false, false);
        return;
    }
    request(page_ + 1, false);
}

void PagedList::cancel() {
    if (inFlight_) inFlight_->cancel();
    inFlight_.reset();
    settle();
    settleFooter(false, false, false);
}

void PagedList::setAcceptedPage(long page) {
    cancel();
    page_ = page;
    requested_ = page;
}

void PagedList::request(long page, bool withLoadingView) {
    // A newer request replaces the one in flight: its reply never lands.
    if (inFlight_) inFlight_->cancel();
    inFlight_.reset();
    requested_ = page;
    if (withLoadingView) {
        if (auto host = host_.lock()) {
            if (config_.loadingFrame) {
                ViewLoading::beginLoadingWithFrame(host, *config_.loadingFrame);
            } else {
                ViewLoading::beginLoading(host);
            }
        }
        loadingView_ = true;
    }
    if (!config_.fetch) return;
    std::weak_ptr<PagedList> weak = weak_from_this();
    inFlight_ = config_.fetch(page, [weak, page](const ServiceReply& reply) {
        if (auto self = weak.lock()) self->arrived(page, reply);
    });
}

void PagedList::settle() {
    if (loadingView_) {
        if (auto host = host_.lock()) ViewLoading::endLoading(host);
        loadingView_ = false;
    }
    if (auto h = header()) h->endRefreshing();
}

void PagedList::arrived(long page, const ServiceReply& reply) {
    inFlight_.reset();
    settle();
    auto host = host_.lock();
    const bool accepted = reply.accepted();
    const size_t before = config_.rowCount ? config_.rowCount() : 0;
    bool more = false;
    if (accepted) {
        more = config_.takePage ? config_.takePage(page, reply) : false;
        page_ = page;
        if (config_.reload) config_.reload();
    }
    const size_t rows = config_.rowCount ? config_.rowCount() : 0;
    const bool openEnded = accepted && config_.asksPastAnEmptyPage && page > config_.firstPage;
    settleFooter(accepted, config_.showsFooter ? config_.showsFooter() : rows > 0, more || openEnded);
    if (openEnded && rows == before) showEndText();
    if (host && config_.blankPages) {
        if (accepted) {
            ViewLoading::configBlankPage(host, config_.blankPageKind, rows > 0, false, {});
        } else if (rows == 0) {
            std::weak_ptr<PagedList> weak = weak_from_this();
            ViewLoading::configBlankPage(host, config_.blankPageKind, false, true, [weak] {
                if (auto self = weak.lock()) self->loadFirstPage();
            });
        }
    }
    if (!accepted && config_.onRefusal) config_.onRefusal(reply);
    if (accepted && config_.onAccepted) config_.onAccepted(page, reply);
}

void PagedList::showEndText() {
    if (auto f = infiniteFooter()) {
        f->rightLabel()->hidden = false;
        f->rightLabel()->setText(f->endTipString());
    }
}

void PagedList::settleFooter(bool accepted, bool show, bool more) {
    if (auto f = footer()) {
        if (accepted) {
            f->setHidden(!show);
            f->endRefreshingWithMoreData(more);
        } else {
            f->endRefreshing();
        }
    } else if (auto f = infiniteFooter()) {
        if (accepted) {
            if (auto list = list_.lock()) InfiniteScrolling::setQkshowsInfiniteScrolling(*list, show);
            f->qkstopAnimatingWithMoreData(more);
        } else {
            f->qkstopAnimating();
        }
    }
}
