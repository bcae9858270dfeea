#pragma once
// The heights of the rows of a member's companion lists, as the list works them out from the
// post's heading T (ZQPartenerListModel::headingText). k is the screen font step, W the screen
// width; Fb is the bold system font of 15 + k, Fs the system font of 14 + k; text(F, w) is the
// height of a text in F within w, line(F) the line height of F.
#include "community/companions/ZQPartenerListModel.h"
#include "community/companions/ZQHisMateEndModel.h"

namespace PartnerRowHeights {

// Which list a row is in.
enum class List { OwnLaunched, OwnAppliedOrLiked, OtherInProgress };

// By the post's state (see below) in its list:
//   ongoing:   launched H + 10, applied or liked A, in progress H − 10;
//   completed: launched H + 10, applied or liked A, in progress E;
//   cancelled: A everywhere.
// with H = text(Fb, W − 20) + 70 + line(Fb) (+ line(Fs) + 12 in the own lists),
//      E = text(Fb, W − 20) + 100 + line(Fb) (+ line(Fs) + 12 in the own lists),
//      A = h + 15 when h = text(Fb, W − 20) + 50 + line(Fb) (+ line(Fb) − 10 in the own lists) is
//          at least 9 × line(Fb), else h + 8 in the in-progress list, else h.
double postRow(const ZQPartenerListModel& post, List list);
// A post on the square and among the search results: W × 32 / 320 + 60 + line(12 + k), plus the
// heading T at 14 + k with a line spacing of 4 within W − 90, at most six lines of line(Fs), plus
// line(Fs); with pictures (W − 130) / 3 more, without 10 less; 10 less on the last row. Worked out
// in single precision.
float searchMateRow(const ZQPartenerListModel& mate, bool last);
// A completed post among the participated ones: 130 without appraisals; else 90 plus, for each
// appraisal in turn, text(Fs, W − 30) + 28 + line(Fs) of its `content`, the sum cut to whole
// points after each, less 1.
double participatedRow(const ZQHisMateEndModel& post);

}  // namespace PartnerRowHeights
