#pragma once
// Analytics: the usage-analytics service. Started once at launch with the application key, a
// report policy and a channel name; then one named event per tracked screen or tap, and page
// views. The stand-in records everything in order (nothing is sent anywhere).
#include <string>
#include <vector>

namespace pf {

enum class ReportPolicy { RealTime, Batch, OnLaunch, Interval };

class Analytics {
public:
    struct Record {
        enum class Kind { Event, BeginPage, EndPage } kind;
        std::string name;  // event id or page name
        double time;       // Clock::now()
        bool operator==(const Record& o) const { return kind == o.kind && name == o.name; }
    };

    virtual ~Analytics() = default;
    static Analytics& shared();

    virtual void start(const std::string& appKey, ReportPolicy policy, const std::string& channelId);
    virtual void event(const std::string& eventId);
    virtual void beginPage(const std::string& pageName);
    virtual void endPage(const std::string& pageName);

    // --- Records ---
    bool isStarted() const { return started_; }
    const std::string& appKey() const { return appKey_; }
    ReportPolicy reportPolicy() const { return policy_; }
    const std::string& channelId() const { return channel_; }
    const std::vector<Record>& records() const { return records_; }
    // The event ids reported with event(), in order.
    std::vector<std::string> events() const;
    // Pages begun and not ended yet.
    std::vector<std::string> openPages() const;
    virtual void reset();

private:
    bool started_ = false;
    std::string appKey_, channel_;
    ReportPolicy policy_ = ReportPolicy::Batch;
    std::vector<Record> records_;
};

}  // namespace pf
