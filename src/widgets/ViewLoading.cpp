#include "widgets/ViewLoading.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/controllers/Screen.h"
#include "platform/foundation/Reset.h"
#include "platform/lists/ScrollView.h"
#include "widgets/EaseBlankPageView.h"
#include "widgets/EaseLoadingView.h"

namespace ViewLoading {
namespace {

constexpr double kNavigationBarHeight = 64;

struct Extras {
    std::weak_ptr<pf::View> view;
    std::shared_ptr<EaseLoadingView> loading;
    std::shared_ptr<EaseBlankPageView> page;
};

using Table = std::unordered_map<const pf::View*, Extras>;

Table& table() {
    static Table* t = [] {
        auto* table = new Table();
        pf::registerReset([table] { table->clear(); });
        return table;
    }();
    return *t;
}

// Drops the entries of views that are gone (their address may be reused).
void purge() {
    std::erase_if(table(), [](const auto& entry) { return entry.second.view.expired(); });
}

Extras* find(const std::shared_ptr<pf::View>& view) {
    if (!view) return nullptr;
    purge();
    auto it = table().find(view.get());
    return it == table().end() ? nullptr : &it->second;
}

Extras& entry(const std::shared_ptr<pf::View>& view) {
    purge();
    auto& e = table()[view.get()];
    e.view = view;
    return e;
}

bool isScreenTall(const pf::View& view) {
    return std::abs(view.bounds().height() - pf::Screen::main().bounds().height()) < 0.5;
}

pf::Rect loadingFrame(const pf::View& view) {
    const pf::Size size = view.bounds().size;
    const double screenHeight = pf::Screen::main().bounds().height();
    const double height = isScreenTall(view) ? screenHeight - kNavigationBarHeight : size.height;
    return {0, size.height - height, size.width, height};
}

pf::Rect pageFrame(const pf::View& view) {
    const auto& subs = view.subviews();
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
        if (dynamic_cast<const pf::ScrollView*>(it->get())) return (*it)->frame();
    }
    const pf::Size size = view.bounds().size;
    if (isScreenTall(view)) return {0, kNavigationBarHeight, size.width, size.height - kNavigationBarHeight};
    return {0, 0, size.width, size.height};
}

std::shared_ptr<EaseBlankPageView> shownPage(const std::shared_ptr<pf::View>& view, const Extras* e) {
    return e && e->page && e->page->superviewPtr() == view.get() ? e->page : nullptr;
}

bool hasVisiblePage(const std::shared_ptr<pf::View>& view, const Extras* e) {
    auto page = shownPage(view, e);
    return page && !page->hidden;
}

void putOnTop(const std::shared_ptr<pf::View>& view, const std::shared_ptr<pf::View>& sub) {
    if (sub->superviewPtr() == view.get()) {
        view->bringSubviewToFront(sub);
    } else {
        view->addSubview(sub);
    }
}

// The view's page, made on first use, placed and shown on top.
std::shared_ptr<EaseBlankPageView> showPage(const std::shared_ptr<pf::View>& view) {
    auto& e = entry(view);
    const pf::Rect frame = pageFrame(*view);
    if (!e.page) e.page = EaseBlankPageView::create(frame);
    e.page->setFrame(frame);
    e.page->hidden = false;
    putOnTop(view, e.page);
    return e.page;
}

}  // namespace

void beginLoading(const std::shared_ptr<pf::View>& view) {
    if (!view || hasVisiblePage(view, find(view))) return;
    auto& e = entry(view);
    if (!e.loading) e.loading = std::make_shared<EaseLoadingView>(loadingFrame(*view));
    e.loading->setFrame(loadingFrame(*view));
    putOnTop(view, e.loading);
    e.loading->startAnimating();
}

void beginLoadingWithFrame(const std::shared_ptr<pf::View>& view, const pf::Rect& frame) {
    if (!view || hasVisiblePage(view, find(view))) return;
    auto& e = entry(view);
    if (e.loading && e.loading->superviewPtr() == view.get()) {
        e.loading->stopAnimating();
        e.loading->removeFromSuperview();
    }
    e.loading = std::make_shared<EaseLoadingView>(frame);
    view->addSubview(e.loading);
    e.loading->startAnimating();
}

void endLoading(const std::shared_ptr<pf::View>& view) {
    auto* e = find(view);
    if (!e || !e->loading || e->loading->superviewPtr() != view.get()) return;
    e->loading->stopAnimating();
    e->loading->fadeOutAndRemove(kEndLoadingFade);
}

std::shared_ptr<EaseLoadingView> loadingView(const std::shared_ptr<pf::View>& view) {
    auto* e = find(view);
    return e ? e->loading : nullptr;
}

void configBlankPage(const std::shared_ptr<pf::View>& view, long kind, bool hasData, bool hasError,
                     std::function<void()> reloadButtonBlock) {
    if (!view) return;
    if (hasData) {
        auto* e = find(view);
        if (!e || !e->page) return;
        e->page->hidden = true;
        e->page->removeFromSuperview();
        e->page.reset();
        return;
    }
    showPage(view)->configWithType(kind, hasError, std::move(reloadButtonBlock));
}

void configWithisLogin(const std::shared_ptr<pf::View>& view, bool isLogin, std::function<void()> loginButtonBlock) {
    if (!view) return;
    auto* e = find(view);
    auto shown = shownPage(view, e);
    const bool loginShown = shown && shown->form() == EaseBlankPageView::Form::Login;
    if (isLogin) {
        if (!loginShown) return;
        shown->hidden = true;
        shown->removeFromSuperview();
        e->page.reset();
        return;
    }
    if (loginShown && !shown->hidden) return;
    showPage(view)->configLogin(std::move(loginButtonBlock));
}

std::shared_ptr<EaseBlankPageView> blankPageView(const std::shared_ptr<pf::View>& view) {
    return shownPage(view, find(view));
}

}  // namespace ViewLoading
