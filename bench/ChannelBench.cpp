// The home hub's lists a member waits on: the handpicked page and the discover page when their
// recommendations arrive, and the background picker when the service's pictures arrive.
// Main-thread CPU time from the reply to the screen laid out with it, replies answered from memory
// (ReplayHttpClient), each also with ten times the products or pictures, by turns with the first
// size (ByTurns.h).
#include <benchmark/benchmark.h>

#include <functional>

#include "base/BaseViewController.h"
#include "bench/ByTurns.h"
#include "bench/Figures.h"
#include "bench/ReplayHttpClient.h"
#include "core/AppSettings.h"
#include "home/AlbumContentViewCon.h"
#include "home/SelectionViewController.h"
#include "home/discover/FindCompanyViewController.h"
#include "home/discover/ScoreTableViewCell.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Reachability.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/lists/CollectionView.h"
#include "platform/lists/TableView.h"

namespace {

constexpr const char* kChannelReplayBase = "http://127.0.0.1:9/rest/";

std::string accepted(const std::string& data) { return R"({"result":{"code":"1000","msg":""},"data":)" + data + "}"; }

// The first view of class T in the tree of `root` (the list a page shows, the strip of a row).
template <class T>
std::shared_ptr<T> firstOf(const std::shared_ptr<pf::View>& root) {
    if (auto t = std::dynamic_pointer_cast<T>(root)) return t;
    for (const auto& sub : root->subviews()) {
        if (auto t = firstOf<T>(sub)) return t;
    }
    return nullptr;
}

// `count` products of the recommendation's kind.
std::string productList(size_t count, const char* prefix) {
    std::string out = "[";
    for (size_t i = 0; i < count; ++i) {
        out += std::string(i ? "," : "") + R"({"title":")" + prefix + std::to_string(i) +
               R"(","productType":"2","linkedProduct":"DH001","marketPrice":"980","sellingPrice":"760","pic":""})";
    }
    return out + "]";
}

// The replies of one size: the screen's list and what it shows of it.
struct ChannelReplies {
    size_t shown = 0;
    std::string list;
};

// The replayed service on one driver, and the screen the action opens over a first screen.
struct ChannelScreens {
    pf::ScreenDriver driver;
    std::shared_ptr<bench::ReplayHttpClient> client = std::make_shared<bench::ReplayHttpClient>();
    const ChannelReplies* replies = nullptr;
    std::shared_ptr<pf::ViewController> root = std::make_shared<BaseViewController>();

    ChannelScreens() {
        pf::HttpClient::setShared(client);
        AppSettings::shared().setMainBase(kChannelReplayBase);
        pf::Reachability::shared()->setReachable(true);
        pf::UserDefaults::standard().setString("firstLoad", "NO");
        client->answer("common/ad", [](const pf::FormFields&) { return accepted(R"({"ads":[]})"); });
        client->answer("recommend/recommendList", [this](const pf::FormFields&) { return replies->list; });
        client->answer("backgroundImg/searchBackgroundImgs", [this](const pf::FormFields&) { return replies->list; });
        driver.showScreen(root);
        driver.pump(0);
    }

    // Pushes the screen while its replies are held (untimed), then times their arrival.
    // `beforeReplies` readies the screen (untimed) once its requests are out.
    template <class Screen>
    std::shared_ptr<Screen> open(bench::Timing& timing, const std::function<void(Screen&)>& beforeReplies = {}) {
        timing.pause();
        client->hold();
        auto screen = std::make_shared<Screen>();
        root->navigationController()->pushViewController(screen, false);
        client->waitUntilAnswered();
        if (beforeReplies) beforeReplies(*screen);
        bench::idleAsBetweenActions();
        timing.resume();
        driver.pump(0);
        timing.pause();
        return screen;
    }
    void close() {
        root->navigationController()->popToRootViewController(false);
        driver.pump(0);
    }
};

// The handpicked page: weekly picks, hot-sale hotels and flights, `count` of each.
struct HandpickedPage {
    static ChannelReplies replies(size_t count) {
        return {count, accepted(R"({"fancy":{"fancys":)" + productList(count, "W") + R"(},"sale":{"hotels":)" +
                                productList(count, "H") + R"(,"tickets":)" + productList(count, "F") + "}}")};
    }
    static bool act(ChannelScreens& screens, bench::Timing& timing) {
        auto page = screens.open<SelectionViewController>(timing);
        const bool shown = firstOf<pf::TableView>(page->view())->rectForRowAtIndexPath({3, 0}).height() ==
                           double(screens.replies->shown) * 110 + 50;
        screens.close();
        timing.resume();
        return shown;
    }
};

// The discover page: `count` recommended products, its product row scrolled into view.
struct DiscoverPage {
    static ChannelReplies replies(size_t count) {
        return {count, accepted(R"({"fancy":{"fancys":)" + productList(count, "P") + "}}")};
    }
    static bool act(ChannelScreens& screens, bench::Timing& timing) {
        auto page = screens.open<FindCompanyViewController>(timing, [](FindCompanyViewController& p) {
            firstOf<pf::TableView>(p.view())->scrollToRowAtIndexPath({3, 0}, pf::TableViewScrollPosition::Bottom, false);
        });
        auto row = std::dynamic_pointer_cast<ScoreTableViewCell>(firstOf<pf::TableView>(page->view())->cellForRowAtIndexPath({3, 0}));
        const bool shown =
            row && size_t(firstOf<pf::CollectionView>(row)->numberOfItemsInSection(0)) == screens.replies->shown;
        screens.close();
        timing.resume();
        return shown;
    }
};

// The background picker: `count` service pictures (without thumbnails to fetch).
struct BackgroundList {
    static ChannelReplies replies(size_t count) {
        std::string list = "[";
        for (size_t i = 0; i < count; ++i) {
            list += std::string(i ? "," : "") + R"({"imgUrl":"https://p.example/bg)" + std::to_string(i) +
                    R"(.jpg","thumbUrl":""})";
        }
        return {count, accepted(R"({"systemBgImgList":)" + list + "]}")};
    }
    static bool act(ChannelScreens& screens, bench::Timing& timing) {
        auto picker = screens.open<AlbumContentViewCon>(timing);
        const bool shown = size_t(firstOf<pf::CollectionView>(picker->view())->numberOfItemsInSection(0)) == screens.replies->shown + 2;
        screens.close();
        timing.resume();
        return shown;
    }
};

const bool kChannelRegistered = [] {
    using bench::TimeKind;
    benchmark::RegisterBenchmark("screen/handpicked-page", bench::timeAlone<ChannelScreens, HandpickedPage>)->Arg(10)->Arg(100)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/handpicked-page-by-turns", bench::timeSizesByTurns<ChannelScreens, HandpickedPage, 10, 100, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/discover-page", bench::timeAlone<ChannelScreens, DiscoverPage>)->Arg(10)->Arg(100)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/discover-page-by-turns", bench::timeSizesByTurns<ChannelScreens, DiscoverPage, 10, 100, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/background-list", bench::timeAlone<ChannelScreens, BackgroundList>)->Arg(30)->Arg(300)->Iterations(20)->Repetitions(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("screen/background-list-by-turns", bench::timeSizesByTurns<ChannelScreens, BackgroundList, 30, 300, 4>)->Iterations(5)->Repetitions(9)->Unit(benchmark::kMillisecond);
    bench::millisecondsFigure("handpicked-page-ms", "screen/handpicked-page/10", TimeKind::Cpu);
    bench::counterFigure("handpicked-page-10x", "screen/handpicked-page-by-turns", "ratio", "x");
    bench::ratioFigure("handpicked-page-10x-unpaired", "screen/handpicked-page/100", "screen/handpicked-page/10", TimeKind::Cpu);
    bench::millisecondsFigure("discover-page-ms", "screen/discover-page/10", TimeKind::Cpu);
    bench::counterFigure("discover-page-10x", "screen/discover-page-by-turns", "ratio", "x");
    bench::ratioFigure("discover-page-10x-unpaired", "screen/discover-page/100", "screen/discover-page/10", TimeKind::Cpu);
    bench::millisecondsFigure("background-list-ms", "screen/background-list/30", TimeKind::Cpu);
    bench::counterFigure("background-list-10x", "screen/background-list-by-turns", "ratio", "x");
    bench::ratioFigure("background-list-10x-unpaired", "screen/background-list/300", "screen/background-list/30", TimeKind::Cpu);
    return true;
}();

}  // namespace
