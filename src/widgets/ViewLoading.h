#pragma once
// Loading view, blank page and please-log-in page on any view.
//
// Each view keeps at most one loading view (EaseLoadingView) and one page (EaseBlankPageView,
// shared by the blank and the please-log-in forms). They are kept in a side table keyed by the
// view, which the table holds weakly, so nothing is added to the view itself until they are
// shown; an entry goes away with its view.
//
// The loading view covers the view's width and is aligned to its bottom: as high as the
// view, or the screen height less 64 points (the navigation bar) when the view is as tall as
// the screen. It is made once per view and stays with the view: endLoading fades it out in
// 0.35 s and takes it off the view, and the next beginLoading shows the same one again
// (cancelling a fade still under way).
//
// The page covers the frame of the view's last scroll-view subview when it has one; else the
// view's width, from y 64 with the height less 64 when the view is as tall as the screen,
// or the whole view.
#include <functional>
#include <memory>

#include "platform/ui/Geometry.h"

namespace pf {
class View;
}
class EaseBlankPageView;
class EaseLoadingView;

namespace ViewLoading {

inline constexpr double kEndLoadingFade = 0.35;

// Shows the view's loading view on top and starts it; nothing while a visible page is shown.
void beginLoading(const std::shared_ptr<pf::View>& view);
// Shows a new loading view at `frame` (in the view's coordinates), replacing the view's
// loading view; nothing while a visible page is shown.
void beginLoadingWithFrame(const std::shared_ptr<pf::View>& view, const pf::Rect& frame);
// Stops the loading view, fades it out and takes it off the view; nothing when none is shown.
void endLoading(const std::shared_ptr<pf::View>& view);
// The view's loading view (kept after endLoading); nullptr before the first beginLoading.
std::shared_ptr<EaseLoadingView> loadingView(const std::shared_ptr<pf::View>& view);

// hasData: hides, removes and forgets the view's page. Otherwise shows the page on top of the
// view (made once), in the error form when hasError, else with the text of `kind`.
void configBlankPage(const std::shared_ptr<pf::View>& view, long kind, bool hasData, bool hasError,
                     std::function<void()> reloadButtonBlock);
// isLogin: removes the please-log-in page (a blank page of another form stays). Otherwise
// shows it on top of the view unless it is already shown; it replaces a blank page.
void configWithisLogin(const std::shared_ptr<pf::View>& view, bool isLogin, std::function<void()> loginButtonBlock);
// The page shown on the view (either form), or nullptr.
std::shared_ptr<EaseBlankPageView> blankPageView(const std::shared_ptr<pf::View>& view);

}  // namespace ViewLoading
