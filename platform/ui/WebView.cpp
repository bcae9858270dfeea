#include "platform/ui/WebView.h"

#include "platform/foundation/Dispatch.h"
#include "platform/ui/Dialler.h"
#include "platform/ui/DrawContext.h"

namespace pf {

namespace {

constexpr double kStartProgress = 0.1;

bool isSchemeChar(char c, bool first) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (first) return letter;
    return letter || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

}  // namespace

bool WebView::isValidURL(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    for (size_t i = 0; i < colon; ++i) {
        if (!isSchemeChar(url[i], i == 0)) return false;
    }
    for (unsigned char c : url) {
        if (c <= 0x20 || c >= 0x7F) return false;
    }
    return true;
}

bool WebView::loadRequest(const std::string& url) {
    pendingHtml_.clear();
    return start({url, "", WebNavigationType::Other});
}

bool WebView::loadHTMLString(const std::string& html, const std::string& baseURL) {
    pendingHtml_ = html;
    if (start({baseURL, "", WebNavigationType::Other})) return true;
    pendingHtml_.clear();
    return false;
}

void WebView::reload() {
    if (!page_.empty()) start({page_, page_, WebNavigationType::Reload});
}

bool WebView::pageRequests(const std::string& url, WebNavigationType type) { return start({url, page_, type}); }

bool WebView::start(const WebRequest& request) {
    if (!isValidURL(request.url)) return false;
    auto keep = std::static_pointer_cast<WebView>(self());
    if (auto d = delegate.lock()) {
        if (!d->shouldStartLoad(*this, request)) {
            refusals_.push_back(request.url);
            return false;
        }
    }
    loads_.push_back(request.url);
    // A telephone address goes to the dialler; the page stays as it is.
    if (std::string number = Dialler::numberOfAddress(request.url); !number.empty()) {
        Dialler::shared().dial(number);
        return true;
    }
    loading_ = true;
    const uint64_t generation = ++generation_;
    std::string failure;
    failure.swap(failNext_);
    if (auto d = delegate.lock()) {
        d->didStartLoad(*this);
        d->loadProgress(*this, kStartProgress);
    }
    std::weak_ptr<WebView> weak = keep;
    std::string html;
    html.swap(pendingHtml_);
    dispatchMain([weak, generation, url = request.url, failure, html] {
        auto view = weak.lock();
        if (!view || view->generation_ != generation) return;
        view->loading_ = false;
        auto d = view->delegate.lock();
        if (!failure.empty()) {
            if (d) d->didFailLoad(*view, failure);
            return;
        }
        view->page_ = url;
        view->html_ = html;
        if (d) {
            d->loadProgress(*view, 1.0);
            d->didFinishLoad(*view);
        }
    });
    return true;
}

std::string WebView::stringByEvaluatingJavaScriptFromString(const std::string& script) {
    scripts_.push_back(script);
    return "";
}

void WebView::draw(DrawContext& ctx) const {
    // The page is not rendered: a light sheet with the page's address at its top.
    ctx.fillRect(bounds(), Color::rgb255(248, 248, 248));
    if (page_.empty()) return;
    TextStyle style;
    style.font = Font::system(12);
    style.color = Color::rgb255(120, 120, 120);
    style.alignment = TextAlignment::Center;
    style.numberOfLines = 2;
    style.lineBreakMode = LineBreakMode::CharWrap;
    ctx.drawText(page_, Rect{8, 8, bounds().width() - 16, 32}, style);
}

}  // namespace pf
