#include "community/trends/PCMNWE+Trends.h"

#include "core/AppSettings.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"

namespace {

PCMNWE::Request postTrends(const char* path, const pf::Value& fields, PCMNWE::Handler handler) {
    return ZqvNetAPIClient::postRequestWithUrl(AppSettings::shared().mainBase() + path, fields, std::move(handler));
}

// The saved position as `lat` / `lng`, each only when saved.
pf::Value withPosition(pf::Value fields) {
    auto& defaults = pf::UserDefaults::standard();
    if (auto lat = defaults.stringForKey("latitude")) fields.set("lat", *lat);
    if (auto lng = defaults.stringForKey("longitude")) fields.set("lng", *lng);
    return fields;
}

std::string trendPage(long page) { return pf::format("%ld", page); }

// The feed's rows of a page; a page may come as a list of lists of posts.
PCMNWE::Trends feedPosts(const pf::Value& items, const ZqvTrendModel::Metrics& metrics) {
    PCMNWE::Trends posts;
    auto add = [&](const pf::Value& post) {
        auto trend = ZqvTrendModel::make(post, metrics);
        if (!trend) return;
        trend->isShowPesonalMessage = true;
        trend->isLimitContent = true;
        trend->refreshFrame(metrics);
        posts.push_back(std::move(trend));
    };
    if (!items.isArray()) return posts;
    for (const auto& item : items.arr()) {
        if (item.isArray()) {
            for (const auto& post : item.arr()) add(post);
        } else {
            add(item);
        }
    }
    return posts;
}

}  // namespace

PCMNWE::Request PCMNWE::trendList(bool focus, long page, Handler handler) {
    const auto metrics = ZqvTrendModel::Metrics::ofScreen();
    return ZqvNetAPIClient::postRequestWithUrl(
        AppSettings::shared().mainBase() + (focus ? "dt/findFocusContents" : "dt/findAllList"),
        withPosition(pf::Value::makeDict({{"toPage", trendPage(page)}})),
        ZqvNetAPIClient::mapping<Trends>(
            // `data` built whole: the feed reads the page's length from it.
            [metrics](ReplyData& data) { return feedPosts(data.value(), metrics); }),
        std::move(handler));
}

PCMNWE::Request PCMNWE::likeTrend(bool isLike, const std::string& ctId, const std::string& authorId, Handler handler) {
    pf::Value fields = pf::Value::makeDict({{"ctId", ctId}});
    if (isLike) fields.set("lmemberId", authorId);
    return postTrends(isLike ? "lc/addLike" : "lc/delete", fields, std::move(handler));
}

PCMNWE::Request PCMNWE::trendById(const std::string& ctId, Handler handler) {
    return postTrends("dt/getContentsById",
                      withPosition(pf::Value::makeDict({{"ctId", ctId}, {"snsNewsId", ""}})), std::move(handler));
}

PCMNWE::Request PCMNWE::trendComments(const std::string& ctId, long page, Handler handler) {
    return postTrends("cm/commentList", pf::Value::makeDict({{"ctId", ctId}, {"toPage", trendPage(page)}}),
                      std::move(handler));
}

PCMNWE::Request PCMNWE::saveTrendComment(const std::string& ctId, const std::string& text, const std::string& authorId,
                                         Handler handler) {
    return postTrends("cm/saveComment",
                      pf::Value::makeDict({{"ctId", ctId}, {"commentContent", text}, {"cmMemberId", authorId}}),
                      std::move(handler));
}

PCMNWE::Request PCMNWE::deleteTrendComment(const std::string& cmId, Handler handler) {
    return postTrends("cm/deleteComment", pf::Value::makeDict({{"cmId", cmId}}), std::move(handler));
}

PCMNWE::Request PCMNWE::deleteTrend(const std::string& ctId, Handler handler) {
    return postTrends("dt/deleteContent", pf::Value::makeDict({{"ctId", ctId}}), std::move(handler));
}

PCMNWE::Request PCMNWE::saveTrend(const std::string& content, const std::string& pictures, Handler handler) {
    return postTrends("dt/saveContent",
                      withPosition(pf::Value::makeDict({{"content", content}, {"pictures", pictures}})),
                      std::move(handler));
}

PCMNWE::Request PCMNWE::trendMessages(long page, Handler handler) {
    return postTrends("msg/findMessagesList", pf::Value::makeDict({{"toPage", trendPage(page)}}), std::move(handler));
}

PCMNWE::Request PCMNWE::deleteTrendMessage(const std::optional<std::string>& snsNewsId, Handler handler) {
    pf::Value fields = pf::Value::makeDict();
    if (snsNewsId) fields.set("snsNewsId", *snsNewsId);
    return postTrends("msg/deleteMsg", fields, std::move(handler));
}

PCMNWE::Request PCMNWE::memberTrends(const std::string& memberId, long page, Handler handler) {
    return postTrends("dt/findMyAllList",
                      withPosition(pf::Value::makeDict({{"toPage", trendPage(page)}, {"memberId", memberId}})),
                      std::move(handler));
}
