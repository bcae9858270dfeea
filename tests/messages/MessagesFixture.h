#pragma once
// The message screens against the fake service: the screen fixture of the harness with the
// application's routes and a logged-in member "M100"; the plain screen at the root opens them. The fake service keeps the member rules of the messenger's paths (another member than
// the envelope's is refused; a task is credited once per member) and answers the feed's three
// requests with acceptances until a test says otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/AppRoutes.h"
#include "base/Router.h"
#include "base/screens/MessagesScreens.h"
#include "core/GlobalUtils+Member.h"
#include "messages/PCMNotificationCenterViewController.h"
#include "personal/ZQPersonCenterViewController.h"
#include "platform/controllers/PhotoLibrary.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Label.h"
#include "support/FrontAlert.h"
#include "support/ScreenFixture.h"
#include "widgets/ProgressOverlay.h"
#include "support/Notices.h"

namespace messages_test {

using harness::frontAlert;
using harness::json;

inline constexpr const char* kMemberId = "M100";
inline constexpr const char* kSettingsPath = "portrait/settingMessage";
inline constexpr const char* kSavePath = "portrait/saveportrait";
inline constexpr const char* kTaskPath = "task/toTask";
inline constexpr const char* kListPath = "pushed/pushedList";
inline constexpr const char* kCompletePath = "task/completeTask";

using harness::okReply;
using harness::refusedReply;

// One pushed message as the service sends it (a messenger record: the push time is the creation time).
struct Message {
    Message(std::string content, std::string time = "2026-01-15 09:00:00", std::string pushType = "",
            std::string role = "1", std::string paramVal = "", std::string redirectUrl = "", std::string redirectTitle = "")
        : content(std::move(content)), time(std::move(time)), pushType(std::move(pushType)), role(std::move(role)),
          paramVal(std::move(paramVal)), redirectUrl(std::move(redirectUrl)), redirectTitle(std::move(redirectTitle)) {}

    std::string content, time, pushType, role, paramVal, redirectUrl, redirectTitle;

    pf::Value value() const {
        return pf::Value::makeDict({{"id", 1},
                                    {"ntfContent", content},
                                    {"ntfCreatTime", time},
                                    {"ntfPushTime", time},
                                    {"pushType", pushType},
                                    {"pushRole", role},
                                    {"paramVal", paramVal},
                                    {"redirectUrl", redirectUrl},
                                    {"redirectTitle", redirectTitle}});
    }
};

inline pf::Value listReply(const std::vector<Message>& messages) {
    pf::Value data = pf::Value::makeArray();
    for (const auto& m : messages) data.push(m.value());
    pf::Value reply = okReply();
    reply.set("data", data);
    return reply;
}

using harness::ownFields;

// The member home page on top as its opener set it ("self=0 pcm=1 M201"), or "" for another screen.
inline std::string memberPageOnTop(const std::shared_ptr<pf::ViewController>& top) {
    auto page = std::dynamic_pointer_cast<ZQPersonCenterViewController>(top);
    return page ? pf::format("self=%d pcm=%d %s", page->isSelfHomePage, page->isFromPCM, page->memberId.c_str()) : "";
}

class MessagesTest : public harness::ScreenTest {
protected:
    std::shared_ptr<BaseViewController>& root = opener;

    MessagesTest() = default;
    explicit MessagesTest(const pf::ScreenDriver::Options& options) : ScreenTest(options) {}

    void SetUp() override {
        ScreenTest::SetUp();
        AppRoutes::registerAll();
        // What the screens a message opens ask for on their own (a chat, a question, the travel
        // notes); a test that reads an answer scripts it.
        service.notFound({"chat/viewMessages", "qa/getQuestionsById", "aw/answersList", "qa/questionList",
                          "snsindex/getIndexDetail"});
        // A phone without a camera (as the simulator), two photos in its library.
        auto& photos = pf::PhotoLibrary::shared();
        photos.setCameraAvailable(false);
        photos.setSavedPhotos({{pf::PhotoLibrary::plainPicture(400, 300, 200, 80, 60), "assets-library://asset/asset.JPG?id=1&ext=JPG"},
                               {pf::PhotoLibrary::plainPicture(300, 400, 60, 80, 200), "assets-library://asset/asset.JPG?id=2&ext=JPG"}});
        service.refuseOtherMember(kSettingsPath, "mumberId");
        service.refuseOtherMember(kSavePath, "mumberId");
        service.refuseOtherMember(kListPath, "memberId");
        service.creditOncePerMember(kCompletePath, "taskType");
        service.reply(kSettingsPath, okReply());
        service.reply(kTaskPath, okReply());
        service.reply(kListPath, listReply({}));
        service.reply(kSavePath, okReply());
        service.reply(kCompletePath, okReply());
        logIn(kMemberId);
    }

    static std::string stored(const char* key) { return defaults().stringForKey(key).value_or(""); }

    // The labels shown inside `view` (a row, a card), in reading order: top to bottom, then left
    // to right.
    std::vector<std::shared_ptr<pf::Label>> labelsIn(const std::shared_ptr<pf::View>& view) const {
        std::vector<std::shared_ptr<pf::Label>> labels;
        for (const auto& v : d.visibleViews()) {
            auto label = std::dynamic_pointer_cast<pf::Label>(v);
            if (label && view && label->isDescendantOf(view.get())) labels.push_back(label);
        }
        auto at = [](const auto& l) {
            const pf::Rect f = l->convertRectTo(l->bounds(), nullptr);
            return std::pair{f.minY(), f.minX()};
        };
        std::stable_sort(labels.begin(), labels.end(), [&](const auto& a, const auto& b) { return at(a) < at(b); });
        return labels;
    }
    // The texts shown inside `view`, in reading order.
    std::vector<std::string> textsIn(const std::shared_ptr<pf::View>& view) const {
        std::vector<std::string> texts;
        for (const auto& label : labelsIn(view)) {
            if (!label->text().empty()) texts.push_back(label->text());
        }
        return texts;
    }
    // Whether `view` shows an unread dot: a label of 8 × 8 points without text.
    bool showsDot(const std::shared_ptr<pf::View>& view) const {
        for (const auto& label : labelsIn(view)) {
            if (label->text().empty() && label->bounds().size == pf::Size{8, 8}) return true;
        }
        return false;
    }

    // Opens the feed by its route and lets its requests come back.
    std::shared_ptr<PCMNotificationCenterViewController> openFeed(bool refresh = false) {
        EXPECT_TRUE(Router::push(*top(), Routes::kNotificationCenter, {.isRefresh = refresh}, false));
        d.pump(1);
        return topAs<PCMNotificationCenterViewController>();
    }

    // The icon of the notice showing `text` ("" when none shows it).
    std::string noticeIcon(const std::string& text) const {
        for (auto v = d.find(text); v; v = v->superview()) {
            if (auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(v)) {
                return harness::overlayIcon(d, overlay);
            }
        }
        return "";
    }
    // The chat opened last: the other member it asked its conversation of.
    std::string chatAskedFor() const {
        auto asked = service.lastRequest("chat/viewMessages");
        return asked ? asked->fields["contactId"].asString() : "(none)";
    }
};

}  // namespace messages_test
