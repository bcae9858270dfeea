#pragma once
// SysMessageModel: one social notice about the member ("snsnews/snsnewsList"): someone answered,
// commented, liked, followed or applied; a post was closed after a report; a level or a medal
// was reached. `type` names the kind; `allTitle` is the sentence made on the phone from it:
//
//   answerQt   "%@回答了您的问答#%@#"                  userName, title  → own question (qtId)
//   answerAs   "%@评论了您的在#%@#中的回答"             userName, title  → question (qtId)
//   bestAnswer "您对#%@#的回答被采为最佳回答，悬赏积分+%@" title, content   → own question
//   focusQt    "%@关注了您的问题"                       userName         → nothing
//   newFocus   "%@关注了您"                             userName         → the member's fans
//   mateBm     "%@报名了您的约伴#%@#"                   userName, title  → companion post (mateId)
//   matePl     "%@评论了您的约伴#%@#"                   userName, title  → companion post
//   mateBAp    "%@评价了您的约伴#%@#"                   userName, title  → nothing
//   mateBmYes  "您报名的约伴#%@#已通过"                  title            → companion post
//   mateBmNo   "您报名的约伴#%@#被拒绝"                  title            → companion post
//   reportMATE "您报名的约伴#%@#因被举报已被关闭"         title            → companion post
//   mateXh     "%@喜欢您的约伴#%@#"                     userName, title  → nothing
//   lkDt       "%@赞了你的炫炫"                         userName         → photo post (ctId)
//   plDt       "%@评论了你的炫炫"                       userName         → photo post
//   reportDT   "你的炫炫因被举报已被关闭"                 —                → photo post
//   reportQAQ  "你的问答#%@#因被举报已被关闭"             title            → own question
//   reportQAA  "你在问答#%@#中的评论了因被举报已被删除"     title            → question
//   level      "恭喜你的等级达到%@"                      title            → the member's own page
//   medal      "恭喜你解锁了新的勋章"                     —                → the medal wall
//   reportGag  the title as it is                        —                → the home pane
//   any other  the title as it is                        —                → nothing
// A missing field leaves its place empty. The content opened is `returnId` as decimal text.
#include <functional>
#include <memory>
#include <string>

#include "core/ZqvBaseModel.h"
#include "platform/ui/AttributedString.h"

namespace pf {
class ViewController;
}

// Where a tapped notice leads: a screen of a typed route with its parameters (`make` makes it), or
// an action route on the root (the home pane: `action` performs it, from the list), or nowhere
// (neither).
struct NoticeTarget {
    std::function<void(const std::shared_ptr<pf::ViewController>& from)> action{};
    std::function<std::shared_ptr<pf::ViewController>()> make{};
};

class SysMessageModel : public ZqvBaseModel {
    QV_FIELDS(SysMessageModel,
              (Text, snsNewsId),
              (Int, returnId),
              (Text, location),
              (Text, title),
              (Text, questionTitle),
              (Text, content),
              (Text, createDate),
              (Text, userName),
              (Text, memberId),
              (Text, headportrait),
              (Text, answerNums),
              (Text, focusNums),
              (Text, focusState),
              (Int, notReadCount),
              (Text, mobile),
              (Int, isRead),
              (Raw, pcList),
              (Text, type),
              (Text, systemDate),
              (Text, bMemberId),
              (Text, source),
              (Text, allTitle))
public:
    static constexpr const char* kTimePattern = "yyyy-MM-dd HH:mm:ss";

    // Makes `allTitle` from the type's sentence.
    void makeSentence();
    // The sentence with the member's name in RGB(66,193,234) and the title (for a best answer
    // also "+" and the points) in 0x1a1a1a, each at its first occurrence; the rest in `base`.
    pf::AttributedString styledSentence(const pf::Color& base) const;
    // Where a tap leads.
    NoticeTarget target() const;
    bool isUnread() const { return isRead != 1; }

    // How long before the service's time `systemDate` the notice came: "刚刚" within a minute,
    // "%d分钟前" within the hour, "%d小时前" within the day, else the date (the first 10
    // characters of `createDate`). A time that cannot be read counts as 1970.
    static std::string relativeTime(const std::string& createDate, const std::string& systemDate);
};
