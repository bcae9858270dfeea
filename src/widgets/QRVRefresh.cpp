#include "widgets/QRVRefresh.h"

#include "platform/lists/ScrollView.h"

namespace QRVRefresh {
namespace {

template <class T>
std::shared_ptr<T> attached(const pf::ScrollView& scrollView) {
    for (const auto& v : scrollView.subviews()) {
        if (auto c = std::dynamic_pointer_cast<T>(v)) return c;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<QRVRefreshHeader> addQRVRefreshHeader(const std::shared_ptr<pf::ScrollView>& scrollView,
                                                      QRVRefreshControl::Action action) {
    if (!scrollView) return nullptr;
    auto header = attached<QRVRefreshHeader>(*scrollView);
    if (!header) header = QRVRefreshHeader::create(scrollView);
    header->setAction(std::move(action));
    return header;
}

std::shared_ptr<QRVRefreshFooter> addQRVRefreshFooter(const std::shared_ptr<pf::ScrollView>& scrollView,
                                                      QRVRefreshControl::Action action) {
    if (!scrollView) return nullptr;
    auto footer = attached<QRVRefreshFooter>(*scrollView);
    if (!footer) footer = QRVRefreshFooter::create(scrollView);
    footer->setAction(std::move(action));
    return footer;
}

std::shared_ptr<QRVRefreshHeader> qrvRefreshHeader(const pf::ScrollView& scrollView) {
    return attached<QRVRefreshHeader>(scrollView);
}

std::shared_ptr<QRVRefreshFooter> qrvRefreshFooter(const pf::ScrollView& scrollView) {
    return attached<QRVRefreshFooter>(scrollView);
}

}  // namespace QRVRefresh
