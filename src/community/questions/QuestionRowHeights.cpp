#include "community/questions/QuestionRowHeights.h"

#include <algorithm>

#include "community/questions/CommunityQuestionCell.h"
#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextMetrics.h"

namespace {

constexpr double kMeasureHeight = 1000;

pf::Font rowFont(double base, bool bold = false) {
    const double size = base + DisplayHelpers::fontStepForScreen();
    return bold ? pf::Font::boldSystem(size) : pf::Font::system(size);
}
float rowLine(double base) { return float(pf::TextMetrics::current().lineHeight(rowFont(base))); }
float measured(const pf::AttributedString& text, double base, double width) {
    return float(std::min(pf::TextMetrics::current().measure(text, rowFont(base), width).height, kMeasureHeight));
}
float measured(const std::string& text, double base, double width) {
    return measured(pf::AttributedString(text), base, width);
}
float measuredBold(const std::string& text, double base, double width) {
    return float(std::min(pf::TextMetrics::current().measure(text, rowFont(base, true), width).height, kMeasureHeight));
}
float bandHeight() {
    auto band = pf::Image::named(CommunityQuestionCell::kBandImage);
    return band ? float(band->size().height) : 0;
}
// The title with its reward written out: "钱+<xsScore> <title>".
std::string rewardTitle(const ZqvQuestionListModel& question, const std::string& title) {
    return question.hasXsScore() ? pf::format("钱+%s %s", question.xsScoreText().c_str(), title.c_str()) : title;
}
float width() { return float(DisplayHelpers::screenWidth()); }

}  // namespace

namespace QuestionRowHeights {

float questionsTabRow(const ZqvQuestionListModel& question, bool last) {
    const float w = width();
    float height = w * 32 / 320 + 68;
    const std::string piece = question.expState == "2" ? "精 " + question.questionTitle : question.questionTitle;
    const std::string title = rewardTitle(question, piece);
    height += std::min(measured(title, 16, w - 20), 2 * rowLine(16));
    height += std::min(measured(question.questionContent, 14, w - 100), 5 * rowLine(14));
    height += rowLine(13);
    if (last) height -= 10;
    height += question.hasPhotos() ? (w - 50) * 0.25f + 10 : -10;
    return height;
}

float searchQuestionRow(const ZqvQuestionListModel& question, bool last) {
    const float w = width();
    float height = w * 32 / 320 + 66;
    height += std::min(measured(question.questionTitle, 13, w - 20), 2 * rowLine(14));
    height += measured(question.questionContent, 13, w - 20);
    height += rowLine(13);
    if (last) height -= 10;
    if (question.hasPhotos()) height += (w - 130) / 3;
    return height;
}

float memberQuestionRow(const ZqvQuestionListModel& question) {
    std::string title = rewardTitle(question, question.questionTitle);
    if (title.empty()) return 0;
    const long newAnswers = Amounts::leadingInteger(question.newanswerNums);
    if (newAnswers != 0) title += pf::format("%ld", newAnswers);
    const float w = width();
    float height = measuredBold(title, 15, w - 20) + 31 + rowLine(15);
    // Past 3 a state has no band of its own: held there, so that the largest long is not stepped past.
    const long rowState = question.expState.empty() ? 0 : std::min(Amounts::leadingInteger(question.expState), 3L) + 1;
    if (rowState >= 0 && rowState <= 2) height += bandHeight();
    if (rowState == 3) height += bandHeight() + measuredBold("+100 ", 15, 50);
    return height;
}

float memberAnswerRow(const ZqvQuestionListModel& question, bool answers) {
    const float w = width();
    std::string title = rewardTitle(question, question.questionTitle);
    if (question.state == "0") title = "已关闭 " + title;
    if (question.topState == "1") title = "顶 " + title;
    float height = rowLine(15) + 41;
    height += measuredBold(title, 15, w - 20);
    height += measured(answers ? question.answerContent : question.questionContent, 15, w - 20);
    if (question.expState == "2") height += bandHeight();
    return height;
}

}  // namespace QuestionRowHeights
