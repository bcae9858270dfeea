#include "messages/SysMessageModel.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "base/BannerPushManager.h"
#include "base/RootRoutes.h"
#include "base/Routes.h"
#include "base/screens/CommunityScreens.h"
#include "base/screens/FriendsScreens.h"
#include "base/screens/PersonalScreens.h"
#include "base/screens/PointsScreens.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Color.h"

namespace {

// The fields a sentence takes, in order.
enum class Fill { None, Name, Title, NameTitle, TitleContent };
// Where a notice of a kind leads.
enum class Lead { Nothing, OwnQuestion, Question, Fans, Mate, Trend, OwnPage, Medals, Home };

struct NoticeKind {
    const char* type;
    const char* sentence;  // nullptr: the title as it is
    Fill fill;
    Lead lead;
};

constexpr std::array<NoticeKind, 20> kNoticeKinds{{
    {"answerQt", "%s回答了您的问答#%s#", Fill::NameTitle, Lead::OwnQuestion},
    {"answerAs", "%s评论了您的在#%s#中的回答", Fill::NameTitle, Lead::Question},
    {"bestAnswer", "您对#%s#的回答被采为最佳回答，悬赏积分+%s", Fill::TitleContent, Lead::OwnQuestion},
    {"focusQt", "%s关注了您的问题", Fill::Name, Lead::Nothing},
    {"newFocus", "%s关注了您", Fill::Name, Lead::Fans},
    {"mateBm", "%s报名了您的约伴#%s#", Fill::NameTitle, Lead::Mate},
    {"matePl", "%s评论了您的约伴#%s#", Fill::NameTitle, Lead::Mate},
    {"mateBAp", "%s评价了您的约伴#%s#", Fill::NameTitle, Lead::Nothing},
    {"mateBmYes", "您报名的约伴#%s#已通过", Fill::Title, Lead::Mate},
    {"mateBmNo", "您报名的约伴#%s#被拒绝", Fill::Title, Lead::Mate},
    {"reportMATE", "您报名的约伴#%s#因被举报已被关闭", Fill::Title, Lead::Mate},
    {"mateXh", "%s喜欢您的约伴#%s#", Fill::NameTitle, Lead::Nothing},
    {"lkDt", "%s赞了你的炫炫", Fill::Name, Lead::Trend},
    {"plDt", "%s评论了你的炫炫", Fill::Name, Lead::Trend},
    {"reportDT", "你的炫炫因被举报已被关闭", Fill::None, Lead::Trend},
    {"reportQAQ", "你的问答#%s#因被举报已被关闭", Fill::Title, Lead::OwnQuestion},
    {"reportQAA", "你在问答#%s#中的评论了因被举报已被删除", Fill::Title, Lead::Question},
    {"level", "恭喜你的等级达到%s", Fill::Title, Lead::OwnPage},
    {"medal", "恭喜你解锁了新的勋章", Fill::None, Lead::Medals},
    {"reportGag", nullptr, Fill::None, Lead::Home},
}};

const NoticeKind* kindOf(const std::string& type) {
    for (const auto& kind : kNoticeKinds) {
        if (type == kind.type) return &kind;
    }
    return nullptr;
}

const pf::Color kNameColour = pf::Color::rgb255(66, 193, 234);
const pf::Color kTitleColour = pf::Color::hex(0x1a1a1a);

long long noticeSeconds(const std::string& text) {
    auto date = pf::DateFormatter::parse(text, SysMessageModel::kTimePattern);
    return date ? (long long)std::trunc(*date) : 0;
}

// Colours the first occurrence of `part` (when not empty).
void colourFirst(pf::AttributedString& text, const std::string& part, const pf::Color& colour) {
    if (part.empty()) return;
    const size_t at = text.string().find(part);
    if (at == std::string::npos) return;
    text.addForegroundColor(colour, {pf::utf16Length(text.string().substr(0, at)), pf::utf16Length(part)});
}

}  // namespace

void SysMessageModel::makeSentence() {
    const NoticeKind* kind = kindOf(type);
    if (!kind || !kind->sentence) {
        allTitle = title;
        return;
    }
    switch (kind->fill) {
    case Fill::None: allTitle = kind->sentence; break;
    case Fill::Name: allTitle = pf::format(kind->sentence, userName.c_str()); break;
    case Fill::Title: allTitle = pf::format(kind->sentence, title.c_str()); break;
    case Fill::NameTitle: allTitle = pf::format(kind->sentence, userName.c_str(), title.c_str()); break;
    case Fill::TitleContent: allTitle = pf::format(kind->sentence, title.c_str(), content.c_str()); break;
    }
}

pf::AttributedString SysMessageModel::styledSentence(const pf::Color& base) const {
    pf::TextAttributes attributes;
    attributes.foregroundColor = base;
    pf::AttributedString text(allTitle, attributes);
    colourFirst(text, userName, kNameColour);
    colourFirst(text, title, kTitleColour);
    if (type == "bestAnswer" && !content.empty()) colourFirst(text, "+" + content, kTitleColour);
    return text;
}

namespace {

template <class Params>
NoticeTarget typedTarget(const ScreenRoute<Params>& route, const std::type_identity_t<Params>& params) {
    const RouteTarget typed(route, params);
    return {{}, typed.make};
}

}  // namespace

NoticeTarget SysMessageModel::target() const {
    const NoticeKind* kind = kindOf(type);
    const std::string id = std::to_string(returnId);
    switch (kind ? kind->lead : Lead::Nothing) {
    case Lead::Nothing: return {};
    case Lead::OwnQuestion: return typedTarget(Routes::kQuestionDetailMy, {.qtId = id});
    case Lead::Question: return typedTarget(Routes::kQuestionDetail, {.qtId = id});
    case Lead::Fans: return typedTarget(Routes::kFollowsAndFans, {});
    case Lead::Mate: return typedTarget(Routes::kMateDetail, {.mateId = id});
    case Lead::Trend: return typedTarget(Routes::kTrendsDetail, {.ctId = id, .hiddenBottomYes = true});
    case Lead::OwnPage: return typedTarget(Routes::kMemberHomePage, {.isSelfHomePage = true, .isFromPCM = true});
    case Lead::Medals: return typedTarget(Routes::kMedalWall, {});
    case Lead::Home: {
        const Routes::ReturnToContainer home{.state = RootMenu::kHome, .stateAnimated = true};
        return {[home](const auto& from) { Router::perform(Routes::kReturnToContainer, home, from); }};
    }
    }
    return {};
}

std::string SysMessageModel::relativeTime(const std::string& createDate, const std::string& systemDate) {
    const long long d = std::llabs(noticeSeconds(createDate) - noticeSeconds(systemDate));
    const long long hours = d / 3600;
    if (hours == 0) {
        const long long minutes = d / 60;
        return minutes == 0 ? "刚刚" : pf::format("%lld分钟前", minutes);
    }
    if (hours < 24) return pf::format("%lld小时前", hours);
    return pf::substring(createDate, 0, 10);
}
