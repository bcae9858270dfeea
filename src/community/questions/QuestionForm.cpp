#include "community/questions/QuestionForm.h"

#include "core/Amounts.h"
#include "platform/foundation/Regex.h"
#include "platform/foundation/Strings.h"

QuestionForm::Verdict QuestionForm::check(bool hasPayPassword, bool passwordNeeded) const {
    using Kind = Verdict::Kind;
    if (title.empty()) return {Kind::Alert, "请输入问题标题!"};
    if (pf::utf16Length(title) < kTitleMinimum) return {Kind::Alert, pf::format("标题最少要输入%zu个字", kTitleMinimum)};
    if (content.empty()) return {Kind::Alert, "请输入问题内容!"};
    if (!rewardOn) return {};
    const long points = reward();
    if (points <= kRewardMinimum) return {Kind::Error, "请输入大于100的悬赏积分！"};
    const long usable = Amounts::integerValue(usablePoints.value_or(""));
    if (usable < points) return {.kind = Kind::TopUp, .shortfall = points - usable};
    if (!hasPayPassword) return {.kind = Kind::SetPassword};
    if (passwordNeeded) return {.kind = Kind::Keypad};
    return {};
}

PCMNWE::QuestionToSave QuestionForm::toSave() const {
    PCMNWE::QuestionToSave question;
    question.pictures = pictures;
    question.questionTitle = title;
    question.questionContent = content;
    question.qtId = qtId;
    question.location = location;
    // The points that passed the checks, not the text as typed ("150.5" → 150).
    if (rewardOn && !rewardText.empty()) question.xsScore = reward();
    return question;
}

long QuestionForm::reward() const { return Amounts::requiredValue(rewardText); }

std::string QuestionForm::taggedTitle(const std::string& title, const std::string& city) {
    const std::string tag = pf::format("#%s#", city.c_str());
    std::string changed;
    if (title.empty()) {
        changed = tag;
    } else if (auto match = pf::Regex::search("#(.*?)#", title); match && pf::hasPrefix(title, "#")) {
        changed = pf::replaceRange(title, match->range, tag);
    } else {
        // A title without a tag (one that starts with "#" alone included) gets it put in front.
        changed = tag + title;
    }
    return pf::substringTo(changed, kTitleLimit);
}

std::string QuestionForm::fullSizeAddress(const std::string& thumbnail) {
    const size_t dot = thumbnail.rfind('.');
    const size_t slash = thumbnail.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return thumbnail;
    const std::string extension = thumbnail.substr(dot + 1);
    const size_t small = thumbnail.find("_small." + extension);
    if (small == std::string::npos) return thumbnail;
    return thumbnail.substr(0, small) + "." + extension;
}
