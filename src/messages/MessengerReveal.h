#pragma once
// MessengerReveal: the rows of a messenger feed list and the slow reveal of the new ones. The
// stored `arrayCount` C is the row count shown last time (with the system messages of the
// centre's pages, Q, which those pages keep apart). A new build of N rows, S of them split
// messages, counts as new when C is stored and N > C + S − Q (a negative right side: nothing is
// new). Then the newest rows after the member's last one (`type` 2) are held back, the list
// scrolls its last row to the top (animated), and 0.5 s later the held rows are added, N + Q
// stored and the list scrolls at 100 points a second (a 0.01 s timer) to its end. Otherwise
// N + Q is stored and the last row scrolled to the top at once.
//
// A screen that comes back from the messenger settings or a web page (`leftForNews`) holds
// nothing back and scrolls nowhere; its rows count as new against C alone.
#include <memory>

#include "messages/MessengerFeed.h"

namespace pf {
class TableView;
class Timer;
}  // namespace pf

class MessengerReveal : public std::enable_shared_from_this<MessengerReveal> {
public:
    static constexpr double kRevealDelay = 0.5;
    static constexpr double kScrollInterval = 0.01;
    static constexpr double kScrollSpeed = 100;  // points a second

    explicit MessengerReveal(std::weak_ptr<pf::TableView> table);
    ~MessengerReveal();

    // The rows shown (the held ones are added by the reveal).
    const MessengerFeed::Frames& rows() const { return rows_; }
    // Shows a new build (the table reloads).
    void show(MessengerFeed::Frames rows, long splitCount, long systemCount, bool leftForNews);
    // Shows rows as they are: no reveal, no count stored.
    void replace(MessengerFeed::Frames rows);

private:
    void delayData();
    void updateScroll(const std::shared_ptr<pf::Timer>& timer);
    void stopTimers();

    std::weak_ptr<pf::TableView> table_;
    MessengerFeed::Frames rows_;
    MessengerFeed::Frames held_;  // newest first
    long systemCount_ = 0;
    std::shared_ptr<pf::Timer> revealTimer_;
    std::shared_ptr<pf::Timer> scrollTimer_;
};
