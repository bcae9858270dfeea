#pragma once
// ImageLoader: fills an image view (or a button's image or background for a state) from a web
// address. Until the picture is there the placeholder (a catalogue image name) is shown.
// Pictures are kept in a memory cache and in a disk cache under Library/Caches/ImageCache/,
// one file per address named by the MD5 of the address; a fetched picture's file is written on
// the background executor. Both are bounded (InputLimits): the memory cache by the decoded size
// of its pictures, the least recently used going first (a picture larger than the whole budget
// is shown but not kept); the disk cache by age and total size, trimmed by trimDiskCache() (at
// start) and whenever a write takes it past its budget: files older than imageDiskSeconds go,
// then the oldest until half the budget is left. Every fetch goes through
// HttpClient::shared() with the Accept header set at start-up; at most kFetchesAtOnce come at
// once, the others wait their turn, and one that nobody waits for any more by its turn is not
// fetched. A target given a new address before the old picture arrived shows only the newest
// one. An image view is given the picture at the size it shows it: one with more than twice the
// pixels the view covers on the screen is scaled down to cover it (the memory cache keeps the
// picture as it came, within its budget); the scaled copies last shown are kept (kScaledCopiesBytes
// of them, by the picture they were made from and their size), so a row shown again is not scaled
// again. Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ui/Control.h"

namespace pf {

class Button;
class HttpTask;
class Image;
class ImageView;
class View;

enum class ImageCacheType { None, Disk, Memory };

struct ImageLoadResult {
    std::shared_ptr<Image> image;  // nullptr when the picture could not be had
    std::string url;
    ImageCacheType cacheType = ImageCacheType::None;
    std::string error;
};

class ImageLoader {
public:
    using Progress = std::function<void(double fraction)>;
    using Completion = std::function<void(const ImageLoadResult& result)>;

    static ImageLoader& shared();

    // Sent with every fetch; the application sets it once at start-up.
    void setAcceptHeader(const std::string& value) { accept_ = value; }
    const std::string& acceptHeader() const { return accept_; }
    double timeoutSeconds = 15;
    static constexpr size_t kFetchesAtOnce = 6;
    static constexpr size_t kScaledCopiesBytes = size_t(8) << 20;

    // The completion and progress of a load run only while it is the target's newest one.
    void setImage(const std::shared_ptr<ImageView>& view, const std::string& url,
                  const std::string& placeholderName = "", Progress progress = {}, Completion completion = {});
    // The same with a placeholder picture of any kind (a plain colour, say).
    void setImage(const std::shared_ptr<ImageView>& view, const std::string& url, std::shared_ptr<Image> placeholder,
                  Progress progress = {}, Completion completion = {});
    void setImage(const std::shared_ptr<Button>& button, ControlState state, const std::string& url,
                  const std::string& placeholderName = "", Completion completion = {});
    void setBackgroundImage(const std::shared_ptr<Button>& button, ControlState state, const std::string& url,
                            const std::string& placeholderName = "", Completion completion = {});
    // Stops filling the view (or button): a load under way no longer changes it.
    void cancel(const std::shared_ptr<View>& target);
    // A picture without a target (sharing, saving).
    void loadImage(const std::string& url, Progress progress, Completion completion);

    // Memory cache, then disk cache (read synchronously); nullptr when in neither.
    std::shared_ptr<Image> cachedImage(const std::string& url);
    // The disk cache's folder in Library/Caches, by name.
    static constexpr const char* kCacheFolderName = "ImageCache";
    // Whether a name in the disk cache's folder is one the cache writes there: a picture's file
    // (the MD5 of its address, 32 upper-case hexadecimal digits) or the temporary file of its write.
    static bool isCacheName(std::string_view name);
    std::string cacheFolder() const;
    std::string cachePath(const std::string& url) const;
    uint64_t diskCacheSize() const;  // bytes
    size_t diskCacheCount() const;   // files
    size_t memoryCacheCount() const { return memory_.size(); }
    void clearMemory();
    // Empties the disk cache on the background executor of the picture files it wrote (the folder
    // stays); the completion runs on the main loop.
    void clearDisk(std::function<void()> completion = {});
    // Removes, on the background executor, the picture files past their age and, while the
    // folder is past its budget, the oldest. Only the cache's own files go (isCacheName, each a
    // regular file of this user's, by unlink): anything else in the folder is left as it is.
    void trimDiskCache();

    void reset();
    // The picture as `view` shows it: scaled down to cover the view when it has more than twice the
    // pixels the view covers on the screen (a copy kept for the next time), else as it came.
    std::shared_ptr<Image> atShownSize(const std::shared_ptr<Image>& image, const View& view);

private:
    using TargetKey = std::pair<const void*, uint64_t>;  // the object and which of its images
    struct Waiter {
        bool hasTarget = false;
        TargetKey key;
        uint64_t token = 0;
        std::function<void(const std::shared_ptr<Image>&)> apply;
        Progress progress;
        Completion completion;
    };
    struct Fetch {
        std::shared_ptr<HttpTask> task;
        std::vector<Waiter> waiters;
    };

    void start(bool hasTarget, TargetKey key, std::function<void(const std::shared_ptr<Image>&)> apply,
               const std::string& url, std::shared_ptr<Image> placeholder, Progress progress, Completion completion);
    void fetchFromNetwork(const std::string& url);
    // Starts the waiting fetches while fewer than kFetchesAtOnce are under way.
    void startQueued();
    void finish(const std::string& url, const std::shared_ptr<Image>& image, ImageCacheType type,
                const std::string& error);
    void progressed(const std::string& url, double fraction);
    bool isCurrent(const Waiter& w) const;
    struct ScaledCopy {
        std::weak_ptr<Image> source;
        int width = 0, height = 0;
        std::shared_ptr<Image> copy;
    };
    std::list<ScaledCopy> scaled_;  // most recently shown first
    size_t scaledBytes_ = 0;
    // The memory cache: remember() keeps a picture (and lets the least recently used go past the
    // budget), recall() finds one and makes it the most recently used.
    void remember(const std::string& url, const std::shared_ptr<Image>& image);
    std::shared_ptr<Image> recall(const std::string& url);

    struct Remembered {
        std::shared_ptr<Image> image;
        size_t bytes = 0;
        std::list<std::string>::iterator use;  // its place in uses_
    };
    // What the disk cache holds, as the background executor (one thread) knows it.
    struct DiskTally {
        std::string folder;
        std::optional<uint64_t> bytes;  // unknown until the folder was measured
    };

    std::string accept_ = "image/*";
    std::unordered_map<std::string, Remembered> memory_;
    std::list<std::string> uses_;  // addresses in memory_, most recently used first
    size_t memoryBytes_ = 0;
    std::shared_ptr<DiskTally> disk_ = std::make_shared<DiskTally>();
    std::map<TargetKey, uint64_t> targets_;  // the newest load of each target
    std::map<std::string, Fetch> inflight_;
    std::deque<std::string> queued_;  // fetches waiting for their turn, first asked first
    size_t fetching_ = 0;             // fetches under way
    uint64_t nextToken_ = 1;
    uint64_t generation_ = 1;  // loads started before a reset are ignored when they end
};

}  // namespace pf
