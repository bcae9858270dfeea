#include "messages/MessengerReveal.h"

#include <string>

#include "core/Amounts.h"
#include "messages/MessengerDefaults.h"
#include "messages/NotificationDataFrameModel.h"
#include "messages/NotificationDataModel.h"
#include "platform/foundation/Timer.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Animation.h"

MessengerReveal::MessengerReveal(std::weak_ptr<pf::TableView> table) : table_(std::move(table)) {}

MessengerReveal::~MessengerReveal() { stopTimers(); }

void MessengerReveal::stopTimers() {
    for (const auto& timer : {revealTimer_, scrollTimer_}) {
        if (timer) timer->invalidate();
    }
}

void MessengerReveal::replace(MessengerFeed::Frames rows) {
    stopTimers();
    rows_ = std::move(rows);
    held_.clear();
    if (auto table = table_.lock()) table->reloadData();
}

void MessengerReveal::show(MessengerFeed::Frames rows, long splitCount, long systemCount, bool leftForNews) {
    if (revealTimer_) revealTimer_->invalidate();
    rows_ = std::move(rows);
    held_.clear();
    systemCount_ = systemCount;
    auto table = table_.lock();
    if (!table) return;

    const std::string storedText = MessengerDefaults::stored(MessengerDefaults::kArrayCountKey);
    const bool stored = !storedText.empty();
    const long count = Amounts::leadingInteger(storedText);
    const long n = long(rows_.size());
    // N > C + extra (extra: S − Q or −Q), a negative right side never exceeded; weighed as
    // C ≥ −extra and N − extra > C, so that a stored count near a long's ends adds nothing up.
    auto exceeds = [n, count](long extra) { return count >= -extra && n - extra > count; };
    if (stored && !leftForNews && exceeds(splitCount - systemCount)) {
        // Hold back the newest rows after the member's last one.
        while (!rows_.empty() && rows_.back()->dataModel()->type != 2) {
            held_.push_back(rows_.back());
            rows_.pop_back();
        }
    }
    table->reloadData();
    const bool hasRows = !rows_.empty();
    const pf::IndexPath last{0, long(rows_.size()) - 1};
    if (stored && exceeds((leftForNews ? 0 : splitCount) - systemCount)) {
        if (hasRows) table->scrollToRowAtIndexPath(last, pf::TableViewScrollPosition::Top, true);
        std::weak_ptr<MessengerReveal> weak = weak_from_this();
        revealTimer_ = pf::Timer::scheduled(kRevealDelay, false, [weak](pf::Timer&) {
            if (auto s = weak.lock()) s->delayData();
        });
    } else {
        MessengerDefaults::store(MessengerDefaults::kArrayCountKey, std::to_string(n + systemCount));
        if (!leftForNews && hasRows) table->scrollToRowAtIndexPath(last, pf::TableViewScrollPosition::Top, false);
    }
}

void MessengerReveal::delayData() {
    auto table = table_.lock();
    if (!table) return;
    while (!held_.empty()) {
        rows_.push_back(held_.back());
        held_.pop_back();
    }
    table->reloadData();
    MessengerDefaults::store(MessengerDefaults::kArrayCountKey, std::to_string(long(rows_.size()) + systemCount_));
    if (scrollTimer_) scrollTimer_->invalidate();
    std::weak_ptr<MessengerReveal> weak = weak_from_this();
    scrollTimer_ = pf::Timer::scheduled(kScrollInterval, true, [weak](pf::Timer& timer) {
        auto s = weak.lock();
        if (!s) return timer.invalidate();
        s->updateScroll(timer.shared_from_this());
    });
}

void MessengerReveal::updateScroll(const std::shared_ptr<pf::Timer>& timer) {
    auto table = table_.lock();
    if (!table) return timer->invalidate();
    const pf::Point offset = table->contentOffset();
    const double next = offset.y + kScrollSpeed * timer->timeInterval();
    if (next > table->contentSize().height - table->frame().height()) {
        timer->invalidate();
        return;
    }
    pf::animate(timer->timeInterval(), [table, offset, next] { table->setContentOffset({offset.x, next}); });
}
