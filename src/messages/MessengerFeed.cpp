#include "messages/MessengerFeed.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "messages/NotificationDataFrameModel.h"
#include "messages/NotificationDataModel.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"

namespace MessengerFeed {

namespace {

// Whole seconds since 1970 of a time text; 0 when it cannot be read.
long long wholeSeconds(const std::string& text) {
    auto date = pf::DateFormatter::parse(text, kTimePattern);
    return date ? (long long)std::trunc(*date) : 0;
}

// A bubble of a split message: the record's fields but the page address and title and the chat's
// own, with its own text.
std::shared_ptr<NotificationDataModel> bubble(const NotificationDataModel& m, std::string content) {
    auto b = std::make_shared<NotificationDataModel>();
    b->id = m.id;
    b->isPushed = m.isPushed;
    b->ntfTitle = m.ntfTitle;
    b->ntfReceive = m.ntfReceive;
    b->pushRole = m.pushRole;
    b->showTime = m.showTime;
    b->ntfCreater = m.ntfCreater;
    b->pushType = m.pushType;
    b->type = m.type;
    b->ntfMemo = m.ntfMemo;
    b->ntfCreatTime = m.ntfCreatTime;
    b->ntfPushTime = m.ntfPushTime;
    b->paramVal = m.paramVal;
    b->languageFlag = m.languageFlag;
    b->ntfStatus = m.ntfStatus;
    b->ntfContent = std::move(content);
    return b;
}

// The two texts of a split message, or nullopt when it stays whole.
std::optional<std::pair<std::string, std::string>> split(const std::string& text) {
    if (pf::contains(text, "邀请一个好友")) {
        const auto pieces = pf::components(text, "这可真是");
        return std::pair{pieces.front(), "这可真是" + pieces.back()};
    }
    if (pf::contains(text, "绝不偷懒")) {
        const auto pieces = pf::components(text, "赚下去！");
        return std::pair{pieces.front() + "赚下去！", pieces.back()};
    }
    return std::nullopt;
}

}  // namespace

Rows map(const std::vector<std::shared_ptr<NotificationDataModel>>& messages, const NotificationRowMetrics& metrics,
         bool separateSystem) {
    Rows out;
    out.rows.reserve(messages.size());
    std::string previousTime;
    for (size_t i = 0; i < messages.size(); ++i) {
        const auto& m = messages[i];
        if (!m) continue;
        m->type = m->pushRole == "2" ? 2 : 1;
        if (i == 0 || wholeSeconds(m->ntfCreatTime) - wholeSeconds(previousTime) >= kTimeLineGap) {
            m->showTime = true;
            previousTime = m->ntfCreatTime;
        } else {
            m->showTime = false;
        }
        if (auto parts = split(m->ntfContent)) {
            auto first = bubble(*m, std::move(parts->first));
            first->pushType = "";
            out.rows.push_back(std::make_shared<NotificationDataFrameModel>(first, metrics));
            out.rows.push_back(std::make_shared<NotificationDataFrameModel>(bubble(*m, std::move(parts->second)), metrics));
            ++out.splitCount;
        } else {
            auto frame = std::make_shared<NotificationDataFrameModel>(m, metrics);
            (separateSystem && m->ntfTitle == kSystemTitle ? out.system : out.rows).push_back(std::move(frame));
        }
    }
    std::stable_sort(out.rows.begin(), out.rows.end(), [](const auto& a, const auto& b) {
        return a->dataModel()->ntfCreatTime < b->dataModel()->ntfCreatTime;
    });
    return out;
}

}  // namespace MessengerFeed
