#pragma once
// ZqvQuestionListModel: one community question as the question-and-answer services return it
// ("qa/questionList", "aw/searchAnswers", "fc/searchFoucus", "qa/getQuestionsById"). Records of
// a member's answers also carry the answer fields. Several features read it (the community lists
// and details, and the message screens that open a question), so it lives in the core.
//
// Reading a reply:
//   - `pcList` and `awList` are lists of photo dictionaries; as they are read, every occurrence
//     of "." + the extension of an element's "bigpicPath" in that address becomes "_small." +
//     the extension, so the record holds thumbnail addresses ("http://x/a.jpg" →
//     "http://x/a_small.jpg", "p.png.png" → "p_small.png_small.png"). An element without a
//     "bigpicPath", and an address without an extension, stay as they are.
//   - `xsScore` is kept as sent: absent (nil) when the question offers no reward, a text
//     otherwise, an empty text included. It is shown as written (Amounts::sentText: a number by
//     its decimal text, anything but a text or a number as ""); the screens that test it read its
//     integer value (Amounts::integerValue: "150.5" 150, "150分" 150, "1e3" 1; "-10" 0).
//   - userName() is the asker's name, or the masked mobile number ("138****5678") when the name
//     is empty or missing.
#include <string>

#include "core/Amounts.h"
#include "core/ZqvBaseModel.h"
#include "platform/ui/AttributedString.h"

// A list of photo dictionaries read into thumbnail addresses (above).
struct ThumbnailPhotoList : pf::Value {
    ThumbnailPhotoList() = default;
    explicit ThumbnailPhotoList(pf::Value value) : pf::Value(std::move(value)) {}
    static const ZqvFieldType qvFieldType;
    // The thumbnail address of one picture address.
    static std::string thumbnail(const std::string& address);
};

class ZqvQuestionListModel : public ZqvBaseModel {
    QV_FIELDS(ZqvQuestionListModel,
              (Text, qtId),
              (Text, questionTitle),
              (Text, questionContent),
              (Text, createDate),
              (Text, memberId),
              (Text, modelCode),
              // The name as the service sent it; userName() is what lists show.
              (Text, userName_),
              (Text, headportrait),
              (Text, mobile),
              (ThumbnailPhotoList, pcList),
              (Text, answerNums),
              (Text, location),
              (Text, focusNums),
              (Text, focusState),
              (Text, newanswerNums),
              (Text, isNewSum),
              (Text, expState),
              (Raw, xsScore),
              (Text, existBestAnswer),
              (Text, state),
              (Text, topState),
              (Text, isAdmin),
              (Text, answerId),
              (Text, questionId),
              (Text, answerContent),
              (Text, answerDate),
              (Text, answerFrontId),
              (ThumbnailPhotoList, awList),
              (Text, upvoteNums),
              (Text, anMemberId),
              (Text, anUserName),
              (Text, anMobile),
              (Text, isNews),
              (Text, bestAnswer),
              (Text, upvoteState),
              (Text, answerType),
              (Text, focusId),
              (Text, isSee))

public:
    // Pictures of the badges.
    static constexpr const char* kClosedImage = "stateCloste";
    static constexpr const char* kPinnedImage = "topImage";
    static constexpr const char* kRewardImage = "pointsMoney";

    // The name, or the mobile number with its 4th to 7th characters replaced by "****".
    std::string userName() const;
    // The question offers a reward (an empty `xsScore` counts).
    bool hasXsScore() const { return !xsScore.isAbsent() && !xsScore.isNull(); }
    // `xsScore` as written ("" when absent).
    std::string xsScoreText() const { return hasXsScore() ? Amounts::sentText(xsScore) : std::string(); }
    bool hasPhotos() const { return pcList.isArray() && !pcList.arr().empty(); }

    // The badged title: when `state` is "0" the closed icon and " "; when `topState` is "1" the
    // pinned icon (a square of the measured side, below) and " "; when there is a reward the coin
    // icon, "+<xsScore> " in RGB(253,55,96) and " "; then the title. Icons sit 2 points below the
    // baseline. The pieces carry no font (the label sets it); the size argument is not used.
    pf::AttributedString getQuestionTitleWithFontSize(int fontSize) const;
    // The side of a square icon that fits a line of `text` in `font` within `size`: the measured
    // height less 4 when the text is narrower than high, else its width.
    static double returnCellHeightWithCellModel(const std::string& text, const pf::Size& size, const pf::Font& font);
};
