#pragma once
// The heights of the question rows, as each list works them out from its records
// (in single precision). W is the screen width, a the screen font step, L(n) the line height of
// the system font of size n + a; a text is measured in the system font of the given size + a.
#include "core/ZqvQuestionListModel.h"

namespace QuestionRowHeights {

// The questions tab: W × 32 / 320 + 68, plus the title text ("钱+<xsScore> " before it when
// there is a reward, "精 " when `expState` is "2") at 16 within W − 20, at most two lines, plus
// the question text at 14 within W − 100, at most five lines, plus L(13); 10 less on the last
// row; with photos (W − 50) × 0.25 + 10 more, without 10 less.
float questionsTabRow(const ZqvQuestionListModel& question, bool last);
// A question among the search results: W × 32 / 320 + 66, plus the title at 13 within W − 20,
// at most two lines of L(14), plus the whole question text at 13 within W − 20, plus L(13);
// 10 less on the last row; with photos (W − 130) / 3 more.
float searchQuestionRow(const ZqvQuestionListModel& question, bool last);

// The member's own question in the member's lists: 0 without a title; else the title text (as
// above, followed by the number of new answers when it is not 0) in bold 15 within W − 20, plus
// 31 and L(15), plus the height of "round_rectangle_image" for a row state of 0 (no essence
// state), 1 or 2, and that and the height of "+100 " in bold 15 within 50 for 3 (essence
// granted). The row state is 0 without an `expState`, else its number plus 1.
float memberQuestionRow(const ZqvQuestionListModel& question);
// A question among the member's answers and follows, or another member's questions: L(15) + 41,
// plus the title text ("已关闭 " before it when closed, then "顶 " when pinned) in bold 15 within
// W − 20, plus the answer (answers page) or the question's text in 15 within W − 20, plus the
// height of "round_rectangle_image" when the essence was granted.
float memberAnswerRow(const ZqvQuestionListModel& question, bool answers);

}  // namespace QuestionRowHeights
