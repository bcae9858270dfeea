#include "platform/vendor/ImageLoader.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Strings.h"
#include "platform/controllers/Screen.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

namespace pf {
namespace {

// "avatar@2x.png" holds a picture for a 2× screen.
double scaleForURL(const std::string& url) {
    if (contains(url, "@3x.")) return 3;
    if (contains(url, "@2x.")) return 2;
    return 1;
}

std::shared_ptr<Image> decode(const std::string& bytes, const std::string& url) {
    return Image::fromData(std::vector<unsigned char>(bytes.begin(), bytes.end()), scaleForURL(url));
}

// A cached picture's file, read back: never more than a download may bring.
std::optional<std::string> readCached(const std::string& path) {
    return FileManager::readOwnFile(path, InputLimits::current().downloadBytes);
}

// The cache's folder, as removals reach it: from the home, never through a link.
FileManager::Removal inCacheFolder() {
    FileManager::Removal removal = Sandbox::removalIn(std::string("Library/Caches/") + ImageLoader::kCacheFolderName);
    removal.keeps = ImageLoader::isCacheName;
    return removal;
}

// Runs on the background executor. Removes the pictures of the cache (`removal`) older than their
// age budget and, while the rest is past the size budget, the oldest until half the budget is left;
// returns the bytes left. Files being written (writeFile's temporaries) are left alone, and nothing
// goes from a folder that holds anything but the cache's own files (what it holds is then not
// counted).
uint64_t trimPictureFolder(FileManager::Removal removal, double now) {
    const InputLimits limits = InputLimits::current();
    uint64_t left = 0;
    removal.picks = [&](const std::vector<FileManager::Entry>& entries) {
        std::vector<const FileManager::Entry*> kept;
        std::vector<std::string> picked;
        uint64_t total = 0;
        for (const auto& e : entries) {
            if (!e.file || FileManager::isTemporaryName(e.name)) continue;
            if (now - e.modified > limits.imageDiskSeconds) {
                picked.push_back(e.name);
                continue;
            }
            kept.push_back(&e);
            total += e.bytes;
        }
        if (total > limits.imageDiskBytes) {
            std::sort(kept.begin(), kept.end(), [](auto* a, auto* b) { return a->modified < b->modified; });
            for (const auto* e : kept) {
                if (total <= limits.imageDiskBytes / 2) break;
                picked.push_back(e->name);
                total -= e->bytes;
            }
        }
        left = total;
        return picked;
    };
    FileManager::remove(removal);
    return left;
}

// The pixel size at which a view shows a picture: one whose pixels pass twice what the view covers
// on the screen is shown at the least size that still covers the view, so a thumbnail holds a
// thumbnail's pixels, not a photo's. Nothing for a view not yet laid out, a picture without pixels
// or one small enough as it came.
std::optional<std::pair<int, int>> shownPixels(const Image& image, const View& view) {
    if (image.pixels().empty()) return std::nullopt;
    const double screen = Screen::main().scale();
    const double wantW = view.bounds().width() * screen, wantH = view.bounds().height() * screen;
    const int w = image.pixelWidth(), h = image.pixelHeight();
    if (wantW < 1 || wantH < 1 || (w <= 2 * wantW && h <= 2 * wantH)) return std::nullopt;
    const double factor = std::max(wantW / w, wantH / h);  // covering the view in both directions
    return std::pair{std::max(1, int(std::ceil(w * factor))), std::max(1, int(std::ceil(h * factor)))};
}

// The picture scaled down to nw x nh, each new pixel the average of the pixels it stands for.
std::shared_ptr<Image> scaledDown(const Image& image, int nw, int nh) {
    const int w = image.pixelWidth(), h = image.pixelHeight();
    const auto& from = image.pixels();
    std::vector<unsigned char> rgba(size_t(nw) * size_t(nh) * 4);
    for (int y = 0; y < nh; ++y) {
        const int y0 = int(int64_t(y) * h / nh), y1 = std::max(y0 + 1, int(int64_t(y + 1) * h / nh));
        for (int x = 0; x < nw; ++x) {
            const int x0 = int(int64_t(x) * w / nw), x1 = std::max(x0 + 1, int(int64_t(x + 1) * w / nw));
            uint64_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                const unsigned char* row = &from[(size_t(sy) * size_t(w) + size_t(x0)) * 4];
                for (int sx = x0; sx < x1; ++sx, row += 4) {
                    for (int c = 0; c < 4; ++c) sum[c] += row[c];
                }
            }
            const uint64_t n = uint64_t(y1 - y0) * uint64_t(x1 - x0);
            unsigned char* to = &rgba[(size_t(y) * size_t(nw) + size_t(x)) * 4];
            for (int c = 0; c < 4; ++c) to[c] = (unsigned char)(sum[c] / n);
        }
    }
    // The same size in points at the screen's scale: the view lays it out as it would the original.
    return Image::fromPixels(nw, nh, std::move(rgba), image.scale() * nw / w);
}

}  // namespace

ImageLoader& ImageLoader::shared() {
    static ImageLoader* loader = [] {
        auto* l = new ImageLoader();
        registerReset([l] { l->reset(); });
        return l;
    }();
    return *loader;
}

void ImageLoader::setImage(const std::shared_ptr<ImageView>& view, const std::string& url,
                           const std::string& placeholderName, Progress progress, Completion completion) {
    setImage(view, url, placeholderName.empty() ? nullptr : Image::named(placeholderName), std::move(progress),
             std::move(completion));
}

void ImageLoader::setImage(const std::shared_ptr<ImageView>& view, const std::string& url,
                           std::shared_ptr<Image> placeholder, Progress progress, Completion completion) {
    if (!view) return;
    std::weak_ptr<ImageView> weak = view;
    start(true, {view.get(), 0}, [weak](const std::shared_ptr<Image>& image) {
              if (auto v = weak.lock()) v->setImage(ImageLoader::shared().atShownSize(image, *v));
          },
          url, std::move(placeholder), std::move(progress), std::move(completion));
}

void ImageLoader::setImage(const std::shared_ptr<Button>& button, ControlState state, const std::string& url,
                           const std::string& placeholderName, Completion completion) {
    if (!button) return;
    std::weak_ptr<Button> weak = button;
    start(true, {button.get(), 1 + 2 * uint64_t(state)}, [weak, state](const std::shared_ptr<Image>& image) {
              if (auto b = weak.lock()) b->setImage(image, state);
          },
          url, placeholderName.empty() ? nullptr : Image::named(placeholderName), {}, std::move(completion));
}

void ImageLoader::setBackgroundImage(const std::shared_ptr<Button>& button, ControlState state, const std::string& url,
                                     const std::string& placeholderName, Completion completion) {
    if (!button) return;
    std::weak_ptr<Button> weak = button;
    start(true, {button.get(), 2 + 2 * uint64_t(state)}, [weak, state](const std::shared_ptr<Image>& image) {
              if (auto b = weak.lock()) b->setBackgroundImage(image, state);
          },
          url, placeholderName.empty() ? nullptr : Image::named(placeholderName), {}, std::move(completion));
}

void ImageLoader::loadImage(const std::string& url, Progress progress, Completion completion) {
    start(false, {}, {}, url, nullptr, std::move(progress), std::move(completion));
}

void ImageLoader::cancel(const std::shared_ptr<View>& target) {
    std::erase_if(targets_, [&](const auto& entry) { return entry.first.first == target.get(); });
}

std::shared_ptr<Image> ImageLoader::atShownSize(const std::shared_ptr<Image>& image, const View& view) {
    const auto size = image ? shownPixels(*image, view) : std::nullopt;
    if (!size) return image;
    for (auto it = scaled_.begin(); it != scaled_.end(); ++it) {
        if (it->source.lock() != image || it->width != size->first || it->height != size->second) continue;
        scaled_.splice(scaled_.begin(), scaled_, it);
        return it->copy;
    }
    auto copy = scaledDown(*image, size->first, size->second);
    scaled_.push_front({image, size->first, size->second, copy});
    scaledBytes_ += copy->pixels().size();
    // The least recently shown copies go past the budget.
    while (scaledBytes_ > kScaledCopiesBytes && scaled_.size() > 1) {
        scaledBytes_ -= scaled_.back().copy->pixels().size();
        scaled_.pop_back();
    }
    return copy;
}

bool ImageLoader::isCurrent(const Waiter& w) const {
    if (!w.hasTarget) return true;
    auto it = targets_.find(w.key);
    return it != targets_.end() && it->second == w.token;
}

void ImageLoader::start(bool hasTarget, TargetKey key, std::function<void(const std::shared_ptr<Image>&)> apply,
                        const std::string& url, std::shared_ptr<Image> placeholder, Progress progress,
                        Completion completion) {
    Waiter w{hasTarget, key, nextToken_++, std::move(apply), std::move(progress), std::move(completion)};
    if (hasTarget) targets_[key] = w.token;
    auto done = [&](const std::shared_ptr<Image>& image, ImageCacheType type, const std::string& error) {
        if (hasTarget) targets_.erase(key);
        if (w.apply) w.apply(image);
        if (w.completion) w.completion(ImageLoadResult{image, url, type, error});
    };
    std::string trimmed = trim(url);
    // The scheme of an address is compared in any case ("HTTP://" is a web address too).
    std::string scheme = toLower(trimmed.substr(0, std::min<size_t>(trimmed.size(), 8)));
    if (!hasPrefix(scheme, "http://") && !hasPrefix(scheme, "https://")) {
        done(placeholder, ImageCacheType::None, "not a web address");
        return;
    }
    if (auto image = recall(url)) {
        done(image, ImageCacheType::Memory, "");
        return;
    }
    if (w.apply) w.apply(placeholder);

    auto& fetch = inflight_[url];
    bool started = !fetch.waiters.empty();
    fetch.waiters.push_back(std::move(w));
    if (started) return;

    std::string path = cachePath(url);
    if (!FileManager::exists(path)) {
        fetchFromNetwork(url);
        return;
    }
    // Read and decode the cached file off the main thread, as the disk may be slow.
    uint64_t generation = generation_;
    dispatchBackground<std::shared_ptr<Image>>(
        [path, url]() -> std::shared_ptr<Image> {
            auto bytes = readCached(path);
            return bytes ? decode(*bytes, url) : nullptr;
        },
        [this, url, path, generation](std::shared_ptr<Image> image) {
            if (generation != generation_) return;
            if (image) {
                remember(url, image);
                finish(url, image, ImageCacheType::Disk, "");
            } else {
                FileManager::Removal damaged = inCacheFolder();  // fetch it again
                damaged.name = FileManager::lastPathComponent(path);
                FileManager::remove(damaged);
                fetchFromNetwork(url);
            }
        });
}

void ImageLoader::fetchFromNetwork(const std::string& url) {
    // At most kFetchesAtOnce pictures come at once; the others wait their turn, first asked first.
    if (fetching_ >= kFetchesAtOnce) {
        queued_.push_back(url);
        return;
    }
    ++fetching_;
    uint64_t generation = generation_;
    auto task = HttpClient::shared()->get(
        url, {{"Accept", accept_}}, timeoutSeconds,
        [this, url, generation](const HttpResponse& response) {
            if (generation != generation_) return;
            --fetching_;
            startQueued();
            std::shared_ptr<Image> image;
            std::string error;
            if (!response.succeeded()) {
                error = response.error != HttpError::None ? response.errorMessage
                                                           : "HTTP " + std::to_string(response.status);
            } else if (!(image = decode(response.body, url))) {
                error = "not an image";
            } else {
                remember(url, image);
                // The disk copy is written off the main thread: a list of pictures would
                // otherwise write (and sync) one file per row between two frames. It is written
                // from the bytes the picture keeps (those of the reply), shared and not copied; the
                // task holds those bytes alone, so the pixels go when the memory cache drops them.
                dispatchBackground([tally = disk_, folder = cacheFolder(), path = cachePath(url),
                                    encoded = image->sharedData(), now = Clock::now(), cache = inCacheFolder()] {
                    if (!encoded) return;
                    const auto& bytes = *encoded;
                    if (!FileManager::writeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                                       bytes.size()))) {
                        return;
                    }
                    if (tally->folder == folder && tally->bytes) {
                        *tally->bytes += bytes.size();  // an upper bound: a file written again counts twice
                        if (*tally->bytes <= InputLimits::current().imageDiskBytes) return;
                    }
                    tally->folder = folder;
                    tally->bytes = trimPictureFolder(cache, now);
                });
            }
            finish(url, image, ImageCacheType::None, error);
        },
        [this, url, generation](double fraction) {
            if (generation == generation_) progressed(url, fraction);
        });
    if (auto it = inflight_.find(url); it != inflight_.end()) it->second.task = task;
}

void ImageLoader::startQueued() {
    while (fetching_ < kFetchesAtOnce && !queued_.empty()) {
        const std::string url = std::move(queued_.front());
        queued_.pop_front();
        auto it = inflight_.find(url);
        if (it == inflight_.end()) continue;
        // A picture nobody waits for any more (its rows scrolled on to other pictures) is not
        // fetched at all.
        auto& waiters = it->second.waiters;
        if (std::none_of(waiters.begin(), waiters.end(), [this](const Waiter& w) { return isCurrent(w); })) {
            inflight_.erase(it);
            continue;
        }
        fetchFromNetwork(url);
    }
}

void ImageLoader::progressed(const std::string& url, double fraction) {
    auto it = inflight_.find(url);
    if (it == inflight_.end()) return;
    auto waiters = it->second.waiters;
    for (const auto& w : waiters) {
        if (w.progress && isCurrent(w)) w.progress(fraction);
    }
}

void ImageLoader::finish(const std::string& url, const std::shared_ptr<Image>& image, ImageCacheType type,
                         const std::string& error) {
    auto node = inflight_.extract(url);
    if (node.empty()) return;
    for (auto& w : node.mapped().waiters) {
        if (!isCurrent(w)) continue;  // the target has moved on to another address
        if (w.hasTarget) targets_.erase(w.key);
        if (image && w.apply) w.apply(image);  // a failure leaves the placeholder
        if (w.completion) w.completion(ImageLoadResult{image, url, type, error});
    }
}

std::shared_ptr<Image> ImageLoader::cachedImage(const std::string& url) {
    if (auto image = recall(url)) return image;
    auto bytes = readCached(cachePath(url));
    if (!bytes) return nullptr;
    auto image = decode(*bytes, url);
    if (image) remember(url, image);
    return image;
}

void ImageLoader::remember(const std::string& url, const std::shared_ptr<Image>& image) {
    if (auto it = memory_.find(url); it != memory_.end()) {
        memoryBytes_ -= it->second.bytes;
        uses_.erase(it->second.use);
        memory_.erase(it);
    }
    const size_t bytes = image->pixels().size() + image->data().size();
    const size_t budget = InputLimits::current().imageMemoryBytes;
    if (bytes > budget) return;
    while (memoryBytes_ + bytes > budget) {
        auto oldest = memory_.find(uses_.back());
        memoryBytes_ -= oldest->second.bytes;
        memory_.erase(oldest);
        uses_.pop_back();
    }
    uses_.push_front(url);
    memory_[url] = Remembered{image, bytes, uses_.begin()};
    memoryBytes_ += bytes;
}

std::shared_ptr<Image> ImageLoader::recall(const std::string& url) {
    auto it = memory_.find(url);
    if (it == memory_.end()) return nullptr;
    uses_.splice(uses_.begin(), uses_, it->second.use);
    return it->second.image;
}

void ImageLoader::clearMemory() {
    memory_.clear();
    uses_.clear();
    memoryBytes_ = 0;
    scaled_.clear();
    scaledBytes_ = 0;
}

bool ImageLoader::isCacheName(std::string_view name) {
    name = FileManager::writtenName(name);
    return name.size() == 32 && name.find_first_not_of("0123456789ABCDEF") == std::string_view::npos;
}

std::string ImageLoader::cacheFolder() const { return FileManager::join(Sandbox::cachesPath(), kCacheFolderName); }

std::string ImageLoader::cachePath(const std::string& url) const { return FileManager::join(cacheFolder(), md5Hex(url)); }

uint64_t ImageLoader::diskCacheSize() const { return FileManager::folderSize(cacheFolder()); }

size_t ImageLoader::diskCacheCount() const { return FileManager::listDirectory(cacheFolder()).size(); }

void ImageLoader::clearDisk(std::function<void()> completion) {
    std::string folder = cacheFolder();
    dispatchBackground<bool>([folder, tally = disk_, cache = inCacheFolder()]() mutable {
                                 tally->folder = folder;
                                 tally->bytes = 0;
                                 // Every picture; those of writes under way stay.
                                 cache.picks = [](const std::vector<FileManager::Entry>& entries) {
                                     std::vector<std::string> pictures;
                                     for (const auto& e : entries) {
                                         if (!FileManager::isTemporaryName(e.name)) pictures.push_back(e.name);
                                     }
                                     return pictures;
                                 };
                                 FileManager::remove(cache);
                                 return true;
                             },
                             [completion = std::move(completion)](bool) {
                                 if (completion) completion();
                             });
}

void ImageLoader::trimDiskCache() {
    dispatchBackground([tally = disk_, folder = cacheFolder(), now = Clock::now(), cache = inCacheFolder()] {
        tally->folder = folder;
        tally->bytes = trimPictureFolder(cache, now);
    });
}

void ImageLoader::reset() {
    ++generation_;
    for (auto& [url, fetch] : inflight_) {
        if (fetch.task) fetch.task->cancel();
    }
    inflight_.clear();
    queued_.clear();
    fetching_ = 0;
    clearMemory();
    disk_ = std::make_shared<DiskTally>();
    targets_.clear();
    accept_ = "image/*";
    timeoutSeconds = 15;
}

}  // namespace pf
