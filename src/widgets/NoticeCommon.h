#pragma once
// Short notices any screen can show.
// - The status-bar success notice: a short text shown over the status bar for 1.0 s, without
//   an activity indicator. Notices asked for while one is showing wait their turn (first in,
//   first out), each shown for its full second.
// - The tip: a text-only overlay on the key window for 1.0 s; an empty text shows nothing, and
//   the same tip asked for while it shows is not shown again over it; another tip or notice
//   showing goes at once (one notice at a time, see ProgressOverlayPCM.h).
#include <string>
#include <vector>

namespace NoticeCommon {

void showStatusBarSuccessStr(const std::string& text);
void showHudTipStr(const std::string& text);

// What the status bar shows now ("" when nothing) and what waits (tests).
std::string statusBarText();
std::vector<std::string> pendingStatusBarTexts();

}  // namespace NoticeCommon
