#include "flight/list/FlightListBaseController.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "base/Router.h"
#include "base/Routes.h"
#include "core/AppSettings.h"
#include "core/DateStrings.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "core/ZqvNetAPIClient.h"
#include "flight/list/CustomBtn.h"
#include "flight/list/MyFlightTableViewCell.h"
#include "flight/list/TicketProductTableview.h"
#include "flight/search/FlightLowestPriceModel.h"
#include "flight/search/TRFlightSingleton.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr double kDaySeconds = 86400;
const pf::Color kListStripRed = pf::Color::rgb255(253, 55, 96);
const pf::Color kListFareBlue = pf::Color::rgb255(62, 184, 230);
const pf::Color kListBarGrey = pf::Color::rgb255(81, 91, 101);
const pf::Color kListDimGrey = pf::Color::rgb255(100, 100, 100);

std::string selectedCabinClass() {
    const pf::Value value = pf::UserDefaults::standard().objectForKey(FlightListBaseController::kSelectedCabinKey);
    return value.isString() ? value.asString() : std::string();
}

bool hasFirstOrBusiness(const NewFlightModel& flight) {
    FlightCabinKeys scratch;
    return flight.cabinKeys(scratch).hasFirstOrBusiness;
}

bool hasEconomy(const NewFlightModel& flight) {
    FlightCabinKeys scratch;
    return flight.cabinKeys(scratch).hasEconomy;
}

// Indices 0..n-1 in the order of their keys (W words each, the first the most significant),
// stable: equal keys keep their order. A radix sort by bytes, least significant first, that
// skips the bytes in which every key agrees: its cost grows linearly with the keys.
template <size_t W>
std::vector<uint32_t> flightStableOrder(const std::vector<std::array<uint64_t, W>>& keys) {
    const size_t n = keys.size();
    std::vector<uint32_t> order(n), spare(n);
    for (size_t i = 0; i < n; ++i) order[i] = uint32_t(i);
    if (n < 2) return order;
    for (size_t w = W; w-- > 0;) {
        std::array<std::array<uint32_t, 256>, 8> counts{};
        for (const auto& key : keys) {
            for (size_t b = 0; b < 8; ++b) ++counts[b][(key[w] >> (8 * b)) & 0xff];
        }
        for (size_t b = 0; b < 8; ++b) {
            auto& count = counts[b];
            if (count[(keys.front()[w] >> (8 * b)) & 0xff] == n) continue;
            uint32_t sum = 0;
            for (auto& c : count) sum += std::exchange(c, sum);
            for (uint32_t i : order) spare[count[(keys[i][w] >> (8 * b)) & 0xff]++] = i;
            order.swap(spare);
        }
    }
    return order;
}

// The keys word(i, 0..W-1) of n items (the first word the most significant) reduced to the bits
// in which they differ, gathered most significant first into one number per item (out(i, c)):
// the numbers order the items as the whole keys do, since every other bit is the same in all.
// Returns how many bits they have, -1 when more than 64 (nothing is written then). A day's
// departure times differ in about sixteen bits and its prices in a dozen.
template <size_t W, class Word, class Out>
int flightCompactKeys(size_t n, Word word, Out out) {
    std::array<uint64_t, W> all, any;
    all.fill(~uint64_t(0));
    any.fill(0);
    for (size_t i = 0; i < n; ++i) {
        for (size_t w = 0; w < W; ++w) {
            const uint64_t v = word(i, w);
            all[w] &= v;
            any[w] |= v;
        }
    }
    // The runs of differing bits of each word, high to low: (lowest bit, width).
    std::vector<std::pair<size_t, std::pair<int, int>>> runs;
    int bits = 0;
    for (size_t w = 0; w < W; ++w) {
        const uint64_t differ = n ? all[w] ^ any[w] : 0;
        for (int b = 63; b >= 0;) {
            if (!((differ >> b) & 1)) {
                --b;
                continue;
            }
            int low = b;
            while (low > 0 && ((differ >> (low - 1)) & 1)) --low;
            runs.push_back({w, {low, b - low + 1}});
            bits += b - low + 1;
            b = low - 1;
        }
    }
    if (bits > 64) return -1;
    for (size_t i = 0; i < n; ++i) {
        uint64_t c = 0;
        for (const auto& [w, run] : runs) {
            const auto [low, width] = run;
            const uint64_t v = word(i, w) >> low;
            c = width == 64 ? v : (c << width) | (v & ((uint64_t(1) << width) - 1));
        }
        out(i, c);
    }
    return bits;
}

// Places and their kept keys (`keys`, beside `places`) put in the order of key(k), a number of
// `bits` bits (descending: largest first), stable: sorted by digits, least significant first,
// each pass moving a place and its key together into the spares (swapped in), skipping digits in
// which every key agrees. A digit has as many bits as the keys need split into equal passes, at
// most about log2(n) (8 to 12): as many buckets as keys, so that a dozen bits of thousands of
// keys take one pass.
template <class K, class Key>
void flightRadixSort(int bits, bool descending, Key key, std::vector<uint32_t>& places, std::vector<K>& keys,
                     std::vector<uint32_t>& placesSpare, std::vector<K>& keysSpare, std::vector<uint32_t>& count) {
    const size_t n = places.size();
    if (n < 2 || bits <= 0 || keys.size() != n) return;
    const uint64_t flip = !descending ? 0 : bits >= 64 ? ~uint64_t(0) : (uint64_t(1) << bits) - 1;
    const int widest = std::clamp(int(std::bit_width(n)) - 1, 8, 12);
    const int passes = (bits + widest - 1) / widest;
    const int width = (bits + passes - 1) / passes;
    const uint64_t mask = (uint64_t(1) << width) - 1;
    for (int shift = 0; shift < bits; shift += width) {
        const auto digit = [&](const K& k) { return size_t(((key(k) ^ flip) >> shift) & mask); };
        count.assign(size_t(mask) + 1, 0);
        for (const K& k : keys) ++count[digit(k)];
        if (count[digit(keys.front())] == n) continue;
        uint32_t sum = 0;
        for (auto& c : count) sum += std::exchange(c, sum);
        placesSpare.resize(n);
        keysSpare.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const uint32_t at = count[digit(keys[i])]++;
            placesSpare[at] = places[i];
            keysSpare[at] = keys[i];
        }
        places.swap(placesSpare);
        keys.swap(keysSpare);
    }
}

// Places and their kept keys left as they are when already in the order of key(k) (descending:
// largest first), or turned round when in the other order, each run of equal keys kept as it
// stands (as a stable sort puts it): a sort button tapped again reads the keys once and moves
// them in order. False when the keys are in neither order.
template <class K, class Key>
bool flightKeepOrTurn(bool descending, Key key, std::vector<uint32_t>& places, std::vector<K>& keys,
                      std::vector<uint32_t>& placesSpare, std::vector<K>& keysSpare) {
    const size_t n = places.size();
    if (keys.size() != n) return false;
    // Read in blocks without a branch per key, stopping after the block that finds both orders
    // broken (at once for keys in no order).
    bool rising = true, falling = true;
    for (size_t i = 1; i < n && (rising || falling);) {
        for (const size_t end = std::min(n, i + 64); i < end; ++i) {
            const auto a = key(keys[i - 1]), b = key(keys[i]);
            rising &= a <= b;
            falling &= a >= b;
        }
    }
    if (descending ? falling : rising) return true;
    if (!(descending ? rising : falling)) return false;
    placesSpare.resize(n);
    keysSpare.resize(n);
    size_t out = 0;
    for (size_t end = n; end > 0;) {
        size_t start = end - 1;
        const auto run = key(keys[start]);
        while (start > 0 && key(keys[start - 1]) == run) --start;
        std::copy(places.begin() + long(start), places.begin() + long(end), placesSpare.begin() + long(out));
        std::copy(keys.begin() + long(start), keys.begin() + long(end), keysSpare.begin() + long(out));
        out += end - start;
        end = start;
    }
    places.swap(placesSpare);
    keys.swap(keysSpare);
    return true;
}

// Keys of `bits` bits replaced by their ranks among the distinct keys (equal keys, equal ranks;
// the order is the keys' order), handed to out(i, rank) when that takes fewer bits; returns the
// bits handed. Ranking sorts the keys: the places in rising order of key (ties in place order) are
// then handed to `rising` when asked for, and left empty otherwise.
template <class Out>
int flightRankKeys(int bits, const std::vector<uint64_t>& keys, Out out, std::vector<uint32_t>* rising = nullptr) {
    const size_t n = keys.size();
    if (bits <= 0 || int(std::bit_width(n)) >= bits) {
        for (size_t i = 0; i < n; ++i) out(i, keys[i]);
        return bits;
    }
    std::vector<uint32_t> places(n), placesSpare, count;
    for (size_t i = 0; i < n; ++i) places[i] = uint32_t(i);
    std::vector<uint64_t> sorted = keys, sortedSpare;
    flightRadixSort(bits, false, [](uint64_t k) { return k; }, places, sorted, placesSpare, sortedSpare, count);
    uint64_t rank = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && sorted[i] != sorted[i - 1]) ++rank;
        out(places[i], rank);
    }
    if (rising) *rising = std::move(places);
    return int(std::bit_width(rank));
}

// A text's place in the byte order of texts of up to 16 bytes: its bytes (zero after its end)
// as two big-endian numbers, then its length.
std::array<uint64_t, 3> flightTimeKey(const std::string& text) {
    std::array<uint64_t, 3> key{0, 0, text.size()};
    for (size_t i = 0; i < 16 && i < text.size(); ++i) {
        key[i / 8] |= uint64_t(static_cast<unsigned char>(text[i])) << (8 * (7 - i % 8));
    }
    return key;
}

// The part of a text from its first "￥" to the end; "" without one.
std::string fromFirstYuan(const std::string& text) {
    const size_t at = text.find("￥");
    return at == std::string::npos ? std::string() : text.substr(at);
}

std::string yuanText(long long fare) { return "￥" + std::to_string(fare); }

}  // namespace

FlightListBaseController::FlightListBaseController(bool returnLeg) : returnLeg_(returnLeg) {}

// ---- Set-up

void FlightListBaseController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto self = sharedSelf(this);
    const double w = DisplayHelpers::screenWidth();
    const double screenH = pf::Screen::main().bounds().height();
    auto state = TRFlightSingleton::shareInstance();
    copyListArrayM_ = std::make_shared<const Flights>();
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, false);

    auto strip = std::make_shared<pf::View>(pf::Rect{0, 0, w, 20});
    strip->backgroundColor = kListStripRed;
    view()->addSubview(strip);

    myNavView_ = MyNavView::myNavTopView();
    myNavView_->setIsRound(returnLeg_);
    myNavView_->setFrame({0, 20, w, myNavView_->getHeight()});
    myNavView_->delegate = std::static_pointer_cast<MyNavViewDelegate>(self);
    view()->addSubview(myNavView_);

    myDate_ = legDate().value_or(pf::Clock::now());
    if (returnLeg_) showDateLabel(state->returnMonth() + "-" + state->returnDay() + " " + state->returnWeek(), "", 14);
    else showDateLabel(state->departMonth() + "-" + state->departDay() + " " + state->departWeek(), "", 14);

    const double headerH = myNavView_->getHeight();
    const double tableH = returnLeg_ ? screenH - headerH - 30 : screenH - headerH - 20;
    tableView_ = std::make_shared<pf::TableView>(pf::Rect{0, headerH + 20, w, tableH}, pf::TableViewStyle::Grouped);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    if (!returnLeg_) tableView_->setContentInset({0, 0, 40, 0});
    else tableView_->canCancelContentTouches = false;
    tableView_->setTableFooterView(std::make_shared<pf::View>());
    tableView_->backgroundColor = pf::Color::white();
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);
    rawDataArray_.clear();
    shown_ = {};
    sectionArray_.clear();
    expandedSections_.clear();

    const std::string& from = returnLeg_ ? state->arriveCity : state->departCity;
    const std::string& to = returnLeg_ ? state->departCity : state->arriveCity;
    myNavView_->startCity->setText(from);
    myNavView_->arriveCity->setText(to);
    setTitle(from + "-" + to);

    if (returnLeg_) addRowObservers();
    sendSearchFlightListRequest();
    requestThreeDays();

    buildBottomView();
    isShowToolBar_ = true;
    isScroll_ = false;
    orginContentY_ = 0;
    orginToolY_ = toolBar_->frame().y();
    toolY_ = toolBar_->frame().y() + toolBar_->frame().height();
    view()->bringSubviewToFront(myNavView_);
    myNavView_->bringSubviewToFront(myNavView_->topViewContent);
}

void FlightListBaseController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(true, animated);
}

void FlightListBaseController::buildBottomView() {
    auto self = sharedSelf(this);
    const double w = DisplayHelpers::screenWidth();
    const double h = view()->bounds().height();
    toolBar_ = std::make_shared<pf::View>(pf::Rect{0, h - kBarHeight, w, kBarHeight});
    toolBar_->backgroundColor = kListBarGrey;
    toolBar_->tintColor = pf::Color::white();
    view()->addSubview(toolBar_);
    auto button = [&](int i, const char* title, const char* image, const char* selectedImage) {
        auto b = CustomBtn::create({i * w / 3, 0, w / 3, kBarHeight});
        b->setTitle(title, pf::ControlState::Normal);
        b->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
        b->setImage(pf::Image::named(image), pf::ControlState::Normal);
        b->setImage(pf::Image::named(selectedImage), pf::ControlState::Selected);
        toolBar_->addSubview(b);
        return b;
    };
    shaixuanBtn_ = button(0, kFilterTitle, "shaixuanhui", "shaixuan");
    shaixuanBtn_->addTarget(self, &FlightListBaseController::creatSelectView, pf::ControlEvents::TouchUpInside);
    timeBtn_ = button(1, kTimeTitle, "shijianhui", "shijian");
    timeBtn_->tag = kTimeButtonTag;
    timeBtn_->setTitle(kEarlyToLate, pf::ControlState::Selected);
    timeBtn_->addTarget(self, &FlightListBaseController::timeBtnAndPriceBtnClick, pf::ControlEvents::TouchUpInside);
    priceBtn_ = button(2, kPriceTitle, "jiagehui", "jiage");
    priceBtn_->setTitle(kLowToHigh, pf::ControlState::Selected);
    priceBtn_->addTarget(self, &FlightListBaseController::timeBtnAndPriceBtnClick, pf::ControlEvents::TouchUpInside);
}

// ---- The shown leg

std::optional<double> FlightListBaseController::legDate() const {
    auto state = TRFlightSingleton::shareInstance();
    return returnLeg_ ? state->returnDate() : state->departDate();
}

void FlightListBaseController::setLegDate(double date) {
    auto state = TRFlightSingleton::shareInstance();
    if (returnLeg_) state->setReturnDate(date);
    else state->setDepartDate(date);
}

std::string FlightListBaseController::legDateString() const {
    auto date = legDate();
    return date ? myFormatter_.stringFromDate(*date) : std::string();
}

// ---- Requests

void FlightListBaseController::sendSearchFlightListRequest() {
    const double w = DisplayHelpers::screenWidth();
    const double h = pf::Screen::main().bounds().height();
    const double top = returnLeg_ ? 145 : 120;
    ViewLoading::beginLoadingWithFrame(view(), {0, top, w, h - top});
    tableView_->hidden = false;
    // The records of the day left are freed on the background executor (thousands of records
    // are thousands of texts); any the screen still shows are kept alive by their views.
    // Their keys go with them: freeing large blocks on the main thread makes the allocator
    // tidy its small free blocks there.
    pf::dispatchBackground([all = std::exchange(copyListArrayM_, std::make_shared<const Flights>()),
                            chosen = std::exchange(rawDataArray_, {}), shown = std::exchange(shown_, {}),
                            keys = std::exchange(listKeys_, {}), day = std::exchange(dayKeys_, {})]() mutable {
        chosen.clear();
        shown = {};
        all.reset();
        keys = {};
        day = {};
    });
    tableView_->reloadData();

    auto state = TRFlightSingleton::shareInstance();
    pf::Value fields = pf::Value::makeDict();
    fields.set("orgCity", returnLeg_ ? state->arriveCityCode : state->deparCityCode);
    fields.set("dstCity", returnLeg_ ? state->deparCityCode : state->arriveCityCode);
    fields.set("fltDate", returnLeg_ ? TRFlightSingleton::returnDateString() : TRFlightSingleton::departDateString());
    addFlightRequestFields(fields);

    if (flightRequest_) flightRequest_->cancel();
    std::weak_ptr<FlightListBaseController> weak = weakSelf(this);
    // The records, with their cabin keys, and the lists the screen keeps of them are made off
    // the main thread as the reply arrives, for the cabin class and the sort in force now; the
    // reply's handler uses them if these are still in force then.
    using Day = std::shared_ptr<DayList>;
    auto records = ZqvNetAPIClient::mapping<Day>(
        [cabinClass = cabinClassInForce(false), sort = sortInForce(false)](const ServiceReply& accepted) {
            return dayListOf(NewFlightModel::listFromReply(accepted.data), cabinClass, sort);
        });
    flightRequest_ = requests().add(ZqvNetAPIClient::postRequestWithUrl(
        AppSettings::shared().mainBase() + kFlightListPath, fields, std::move(records), [weak](const ServiceReply& reply) {
            auto self = weak.lock();
            if (!self) return;
            ViewLoading::endLoading(self->view());
            if (reply.failed()) {
                ViewLoading::configBlankPage(self->view(), 0, false, true, [weak] {
                    if (auto s = weak.lock()) {
                        s->requestThreeDays();
                        s->sendSearchFlightListRequest();
                    }
                });
                self->rebuildAndSort();
                return;
            }
            if (reply.accepted()) {
                const Day* mapped = reply.mappedAs<Day>();
                Day day = mapped ? *mapped : nullptr;
                // Taken over, not copied: the reply only lets go of the list object.
                const bool ready = day && day->cabinClass == self->cabinClassInForce(true);
                self->dayKeys_ = {};
                if (ready) {
                    self->copyListArrayM_ = std::move(day->all);
                    self->rawDataArray_ = std::move(day->chosen);
                    self->dayKeys_ = std::move(day->allKeys);
                } else {
                    self->copyListArrayM_ = day ? std::move(day->all)
                                                : std::make_shared<const Flights>(NewFlightModel::listFromReply(reply.data));
                    self->rawDataArray_ = getLowestPrice(self->chooseSelectCabin(*self->copyListArrayM_));
                }
                if (ready && !self->selectView_ && !self->rawDataArray_.empty() &&
                    day->sort == self->sortInForce(false)) {
                    ViewLoading::configBlankPage(self->view(), kNoMatchPage, true, false, [] {});
                    self->rebuildWith(std::move(day->shown), std::move(day->shownKeys));
                    return;
                }
                if (self->selectView_) {
                    self->giveDayToPanel();
                    self->rawDataArray_ = self->selectView_->backSelectArray();
                }
                if (self->rawDataArray_.empty()) self->showList({}, {});
                ViewLoading::configBlankPage(self->view(), self->copyListArrayM_->empty() ? kSoldOutPage : kNoMatchPage,
                                             !self->rawDataArray_.empty(), false, [] {});
            } else {
                ViewLoading::configBlankPage(self->view(), kSoldOutPage, !self->rawDataArray_.empty(), false, [] {});
            }
            self->rebuildAndSort();
        }));
}

void FlightListBaseController::requestThreeDays() {
    auto date = legDate();
    if (!date) return;
    sendBottomPriceRequestWithDate({myFormatter_.stringFromDate(*date - kDaySeconds),
                                    myFormatter_.stringFromDate(*date),
                                    myFormatter_.stringFromDate(*date + kDaySeconds)},
                                   "");
}

void FlightListBaseController::sendBottomPriceRequestWithDate(const std::vector<std::string>& dates,
                                                              const std::string& tag) {
    if (dates.empty()) return;
    auto state = TRFlightSingleton::shareInstance();
    pf::Value fields = pf::Value::makeDict();
    fields.set("orgCity", returnLeg_ ? state->arriveCityCode : state->deparCityCode);
    fields.set("dstCity", returnLeg_ ? state->deparCityCode : state->arriveCityCode);
    fields.set("startDate", dates.front());
    fields.set("endDate", dates.back());
    std::weak_ptr<FlightListBaseController> weak = weakSelf(this);
    requests().add(ZqvNetAPIClient::postRequestWithUrl(
        AppSettings::shared().mainBase() + kLowestPricePath, fields, [weak, tag](const ServiceReply& reply) {
            auto self = weak.lock();
            if (!self) return;
            if (reply.failed()) {
                self->showFullDateLabel();
                return;
            }
            const auto days = FlightLowestPriceModel::arrayOfModelsFromDictionaries(reply.body["lowestPriceList"]);
            if (days.empty()) {
                self->showFullDateLabel();
                return;
            }
            auto& nav = *self->myNavView_;
            if (tag == kBeforeTag) {
                nav.beforePrice->setText(yuanText(days.back()->ticketPrice));
                return;
            }
            if (tag == kLaterTag) {
                nav.laterPrice->setText(yuanText(days.back()->ticketPrice));
                return;
            }
            pf::DateFormatter reading("yyyy-MM-dd");
            reading.setTimeZone("GMT");
            auto state = TRFlightSingleton::shareInstance();
            const std::string year = self->returnLeg_ ? state->returnYear() : state->departYear();
            const std::string month = self->returnLeg_ ? state->returnMonth() : state->departMonth();
            const std::string day = self->returnLeg_ ? state->returnDay() : state->departDay();
            const auto shown = reading.dateFromString(year + "-" + month + "-" + day);
            if (!shown) return;
            for (const auto& item : days) {
                const auto other = reading.dateFromString(item->depDate);
                if (!other) continue;
                if (*shown < *other) {
                    nav.laterPrice->setText(yuanText(item->ticketPrice));
                } else if (*shown > *other) {
                    nav.beforePrice->setText(yuanText(item->ticketPrice));
                } else {
                    const std::string monthDay = pf::substringFrom(self->legDateString(), 5);
                    const std::string week = DateStrings::KWZWeekString(*shown);
                    const int step = DisplayHelpers::fontStepForScreen();
                    if (item->ticketPrice < 1) self->showDateLabel(monthDay + " " + week, "", 12 + step);
                    else self->showDateLabel(monthDay + " " + week + " ", yuanText(item->ticketPrice), 12 + step);
                }
            }
        }));
}

// The date label: `text` with its first five characters ("MM-dd" or the start of the full date)
// at `datePartSize`, followed by `fare` in blue.
void FlightListBaseController::showDateLabel(const std::string& text, const std::string& fare, double datePartSize) {
    pf::TextAttributes base;
    base.font = myNavView_->calanderLabel->font();
    pf::AttributedString label(text + fare, base);
    label.addFont(pf::Font::system(datePartSize), {0, std::min<size_t>(5, pf::utf16Length(text))});
    if (!fare.empty()) label.addForegroundColor(kListFareBlue, {pf::utf16Length(text), pf::utf16Length(fare)});
    myNavView_->calanderLabel->setAttributedText(label);
}

void FlightListBaseController::showFullDateLabel() { showDateLabel(legDateString(), "", 14); }

// ---- Reply rules

std::string FlightListBaseController::cabinClassInForce(bool store) const {
    std::string cabinClass = selectedCabinClass();
    if (cabinClass.empty() && !returnLeg_) {
        if (store) {
            auto& defaults = pf::UserDefaults::standard();
            defaults.setString(kSelectedCabinKey, kEconomy);
            defaults.synchronize();
        }
        cabinClass = kEconomy;
    }
    return cabinClass;
}

bool FlightListBaseController::isOfCabin(const std::shared_ptr<NewFlightModel>& flight, const std::string& cabinClass) {
    if (cabinClass == kFirstOrBusiness) return flight && hasFirstOrBusiness(*flight);
    if (cabinClass == kEconomy) return flight && hasEconomy(*flight);
    return true;
}

FlightListBaseController::Flights FlightListBaseController::chooseCabinOf(Flights flights,
                                                                          const std::string& cabinClass) {
    std::erase_if(flights, [&](const auto& f) { return !isOfCabin(f, cabinClass); });
    return flights;
}

FlightListBaseController::Flights FlightListBaseController::chooseSelectCabin(Flights flights) const {
    const std::string cabinClass = cabinClassInForce(true);
    if (cabinClass.empty()) return flights;
    return chooseCabinOf(std::move(flights), cabinClass);
}

std::shared_ptr<FlightListBaseController::DayList> FlightListBaseController::dayListOf(Flights all,
                                                                                      const std::string& cabinClass,
                                                                                      std::optional<Sort> sort) {
    auto day = std::make_shared<DayList>();
    day->cabinClass = cabinClass;
    day->sort = sort;
    // The flights of the cabin class, by place in the day's flights.
    std::vector<uint32_t> chosen;
    for (size_t i = 0; i < all.size(); ++i) {
        if (isOfCabin(all[i], cabinClass)) chosen.push_back(uint32_t(i));
    }
    day->chosen.reserve(chosen.size());
    for (uint32_t place : chosen) day->chosen.push_back(all[place]);
    writeLowestPricesFor(day->chosen, cabinClass == kFirstOrBusiness);
    day->allKeys = dayKeysOf(all);
    auto& written = day->allKeys.written;
    written.assign(all.size(), 0);
    for (uint32_t place : chosen) {
        if (all[place]) written[place] = cabinClass == kFirstOrBusiness ? 2 : 1;
    }
    if (sort) {
        const std::vector<uint32_t> order = sortedOrder(day->chosen, *sort);
        std::vector<uint32_t> sortedPlaces(order.size());
        for (size_t i = 0; i < order.size(); ++i) sortedPlaces[i] = chosen[order[i]];
        chosen.swap(sortedPlaces);
    }
    day->all = std::make_shared<const Flights>(std::move(all));
    day->shown = FlightSelection{day->all, std::move(chosen)};
    day->shownKeys = orderKeysOf(day->shown.flights());
    return day;
}

FlightListBaseController::Flights FlightListBaseController::getLowestPrice(Flights flights) {
    writeLowestPrices(flights);
    return flights;
}

void FlightListBaseController::writeLowestPrices(const Flights& flights) {
    writeLowestPricesFor(flights, selectedCabinClass() == kFirstOrBusiness);
}

void FlightListBaseController::writeLowestPricesFor(const Flights& flights, bool firstClass) {
    FlightCabinKeys scratch;
    for (const auto& flight : flights) {
        if (!flight) continue;
        const FlightCabinKeys& keys = flight->cabinKeys(scratch);
        flight->lowestPrice = firstClass && keys.lowestFirstOrBusinessPrice ? *keys.lowestFirstOrBusinessPrice
                                                                           : keys.lowestPrice;
    }
}

// Stable: flights with equal keys keep their order. The keys (the departure time text in byte
// order, the lowest price text read as an integer) are read once per flight, not per comparison.
FlightListBaseController::Flights FlightListBaseController::sorted(Flights flights, Sort sort) {
    const std::vector<uint32_t> order = sortedOrder(flights, sort);
    Flights result;
    result.reserve(flights.size());
    for (uint32_t i : order) result.push_back(std::move(flights[i]));
    return result;
}

std::vector<uint32_t> FlightListBaseController::sortedOrder(const Flights& flights, Sort sort) {
    static const std::string noTime;
    std::vector<uint32_t> order;
    if (sort == Sort::EarlyToLate || sort == Sort::LateToEarly) {
        const bool late = sort == Sort::LateToEarly;
        auto time = [&](size_t i) -> const std::string& { return flights[i] ? flights[i]->departureTime : noTime; };
        const bool shortTexts = std::all_of(flights.begin(), flights.end(),
                                            [](const auto& f) { return !f || f->departureTime.size() <= 16; });
        if (shortTexts) {
            std::vector<std::array<uint64_t, 3>> keys(flights.size());
            for (size_t i = 0; i < flights.size(); ++i) {
                keys[i] = flightTimeKey(time(i));
                if (late) for (auto& word : keys[i]) word = ~word;
            }
            order = flightStableOrder(keys);
        } else {
            order.resize(flights.size());
            for (size_t i = 0; i < order.size(); ++i) order[i] = uint32_t(i);
            std::stable_sort(order.begin(), order.end(),
                             [&](uint32_t a, uint32_t b) { return late ? time(b) < time(a) : time(a) < time(b); });
        }
    } else {
        std::vector<std::array<uint64_t, 1>> keys(flights.size());
        for (size_t i = 0; i < flights.size(); ++i) {
            const long long price = flights[i] ? FlightRowNotifications::integerOf(flights[i]->lowestPrice) : 0;
            keys[i][0] = uint64_t(price) ^ (uint64_t(1) << 63);
            if (sort == Sort::HighToLow) keys[i][0] = ~keys[i][0];
        }
        order = flightStableOrder(keys);
    }
    return order;
}

namespace {

// A price text's sort key: its integer value, sign bit flipped so that unsigned order is numeric.
uint64_t flightPriceKey(const std::string& text) {
    return uint64_t(FlightRowNotifications::integerOf(text)) ^ (uint64_t(1) << 63);
}

// Each flight's departure time key, reduced to the bits in which the flights differ and handed to
// `out(i, key)`; returns those bits, or -1 (nothing handed) when a time is longer than 16 bytes.
// `rising`: as flightRankKeys.
template <class Out>
int flightTimeKeys(const FlightListBaseController::Flights& flights, Out out,
                   std::vector<uint32_t>* rising = nullptr) {
    const size_t n = flights.size();
    std::vector<std::array<uint64_t, 3>> times(n);
    const std::string none;
    for (size_t i = 0; i < n; ++i) {
        const std::string& time = flights[i] ? flights[i]->departureTime : none;
        if (time.size() > 16) return -1;
        times[i] = flightTimeKey(time);
    }
    // Reduced, a day's times still differ in about sixteen bits; as ranks among the day's
    // distinct times (at most 1,440 of them) they need eleven or fewer, and a list of thousands is
    // sorted by them in one pass.
    std::vector<uint64_t> compact(n);
    const int bits = flightCompactKeys<3>(
        n, [&](size_t i, size_t w) { return times[i][w]; }, [&](size_t i, uint64_t c) { compact[i] = c; });
    if (bits < 0) return -1;
    return flightRankKeys(bits, compact, out, rising);
}

// Each flight's price key (key(i)) reduced as the times are, then ranked, handed to out(i, key);
// returns the bits handed (at most as many as it takes to count the flights), or -1. `rising`: as
// flightRankKeys.
template <class Key, class Out>
int flightPriceKeys(size_t n, Key key, Out out, std::vector<uint32_t>* rising = nullptr) {
    std::vector<uint64_t> compact(n);
    const int bits = flightCompactKeys<1>(
        n, [&](size_t i, size_t) { return key(i); }, [&](size_t i, uint64_t c) { compact[i] = c; });
    if (bits < 0) return -1;
    return flightRankKeys(bits, compact, out, rising);
}

}  // namespace

FlightListBaseController::OrderKeys FlightListBaseController::orderKeysOf(const Flights& flights) {
    const size_t n = flights.size();
    OrderKeys made;
    made.keys.resize(n);
    made.timeBits = flightTimeKeys(flights, [&](size_t i, uint64_t c) { made.keys[i].time = uint32_t(c); });
    const std::string none;
    made.priceBits = flightPriceKeys(
        n, [&](size_t i) { return flightPriceKey(flights[i] ? flights[i]->lowestPrice : none); },
        [&](size_t i, uint64_t c) { made.keys[i].price = uint32_t(c); });
    return made;
}

FlightListBaseController::DayKeys FlightListBaseController::dayKeysOf(const Flights& flights) {
    const size_t n = flights.size();
    DayKeys made;
    made.keys.resize(n);
    // The rising orders come with the ranks where ranking sorted the keys; the others are sorted
    // below.
    made.timeBits = flightTimeKeys(
        flights, [&](size_t i, uint64_t c) { made.keys[i].time = uint32_t(c); }, &made.rising[0]);
    std::vector<uint64_t> prices(n, flightPriceKey({})), firstPrices(n, flightPriceKey({}));
    FlightCabinKeys scratch;
    for (size_t i = 0; i < n; ++i) {
        if (!flights[i]) continue;
        const FlightCabinKeys& keys = flights[i]->cabinKeys(scratch);
        prices[i] = flightPriceKey(keys.lowestPrice);
        firstPrices[i] = flightPriceKey(keys.lowestFirstOrBusinessPrice ? *keys.lowestFirstOrBusinessPrice
                                                                        : keys.lowestPrice);
    }
    made.priceBits = flightPriceKeys(
        n, [&](size_t i) { return prices[i]; }, [&](size_t i, uint64_t c) { made.keys[i].price = uint32_t(c); },
        &made.rising[1]);
    made.firstPriceBits = flightPriceKeys(
        n, [&](size_t i) { return firstPrices[i]; },
        [&](size_t i, uint64_t c) { made.keys[i].firstPrice = uint32_t(c); }, &made.rising[2]);
    const int bits[3] = {made.timeBits, made.priceBits, made.firstPriceBits};
    std::vector<uint32_t> ranks(n), placesSpare, ranksSpare, count;
    for (size_t kind = 0; kind < 3; ++kind) {
        if (bits[kind] < 0 || made.rising[kind].size() == n) continue;
        std::vector<uint32_t>& places = made.rising[kind];
        places.resize(n);
        for (size_t i = 0; i < n; ++i) {
            places[i] = uint32_t(i);
            const DayKey& k = made.keys[i];
            ranks[i] = kind == 0 ? k.time : kind == 1 ? k.price : k.firstPrice;
        }
        flightRadixSort(bits[kind], false, [](uint32_t k) { return k; }, places, ranks, placesSpare, ranksSpare,
                        count);
    }
    return made;
}

bool FlightListBaseController::putInSortOrder(const DayKeys& day, bool firstClass, Sort sort,
                                              std::vector<uint8_t>& marks, std::vector<uint32_t>& places,
                                              std::vector<OrderKey>& keys) {
    const bool byTime = sort == Sort::EarlyToLate || sort == Sort::LateToEarly;
    const bool descending = sort == Sort::LateToEarly || sort == Sort::HighToLow;
    const std::vector<uint32_t>& rising = day.rising[byTime ? 0 : firstClass ? 2 : 1];
    const size_t n = day.keys.size();
    if (rising.size() != n) return false;
    marks.assign(n, 0);
    for (size_t i = 0; i < places.size(); ++i) {
        if (places[i] >= n || (i > 0 && places[i] <= places[i - 1])) return false;
        marks[places[i]] = 1;
    }
    // Every place marked is met once on the walk: the places are written over in order.
    keys.resize(places.size());
    size_t out = 0;
    const auto put = [&](uint32_t place) {
        if (!marks[place]) return;
        places[out] = place;
        keys[out] = day.keys[place].orderKey(firstClass);
        ++out;
    };
    if (!descending) {
        for (uint32_t place : rising) put(place);
        return true;
    }
    // Largest first: the runs of equal keys from the last, each in the day's order.
    const auto keyOf = [&](uint32_t place) {
        const DayKey& k = day.keys[place];
        return byTime ? k.time : firstClass ? k.firstPrice : k.price;
    };
    for (size_t end = n; end > 0;) {
        size_t start = end - 1;
        const uint32_t run = keyOf(rising[start]);
        while (start > 0 && keyOf(rising[start - 1]) == run) --start;
        for (size_t i = start; i < end; ++i) put(rising[i]);
        end = start;
    }
    return true;
}

void FlightListBaseController::showList(FlightSelection flights, OrderKeys keys) {
    FlightSelection left = std::exchange(shown_, std::move(flights));
    std::vector<OrderKey> leftKeys = std::exchange(listKeys_, std::move(keys)).keys;
    // The larger storage of keys is kept for the next sort or filter.
    if (leftKeys.capacity() > sortKeysSpare_.capacity()) sortKeysSpare_.swap(leftKeys);
    // A list of flights held by no other list (one rebuilt in the background) goes off the main
    // thread, and any keys with it: its references are thousands of releases, and freeing large
    // blocks on the main thread makes the allocator tidy its small free blocks there. The day's
    // list stays, held by the screen.
    if ((left.from && left.from.use_count() == 1) || leftKeys.capacity() > 0) {
        pf::dispatchBackground([left = std::move(left), leftKeys = std::move(leftKeys)]() mutable {
            left = {};
            std::vector<OrderKey>().swap(leftKeys);
        });
    }
}

void FlightListBaseController::sortShownList(Sort sort) {
    const size_t n = shown_.size();
    if (listKeys_.keys.size() != n) listKeys_ = orderKeysOf(shown_.flights());
    const bool byTime = sort == Sort::EarlyToLate || sort == Sort::LateToEarly;
    const int bits = byTime ? listKeys_.timeBits : listKeys_.priceBits;
    if (bits >= 0) {
        const bool descending = sort == Sort::LateToEarly || sort == Sort::HighToLow;
        // One sort for either key, each read without an indirection.
        const auto sortBy = [&](auto key) {
            if (flightKeepOrTurn(descending, key, shown_.places, listKeys_.keys, sortPlacesSpare_, sortKeysSpare_)) {
                return;
            }
            flightRadixSort(bits, descending, key, shown_.places, listKeys_.keys, sortPlacesSpare_, sortKeysSpare_,
                            sortCount_);
        };
        if (byTime) sortBy([](const OrderKey& k) { return k.time; });
        else sortBy([](const OrderKey& k) { return k.price; });
        return;
    }
    // Keys that do not fit in a number: the records are sorted (the keys are made again when
    // next needed).
    sortOrder_ = sortedOrder(shown_.flights(), sort);
    listKeys_.keys.clear();
    sortPlacesSpare_.resize(n);
    for (size_t i = 0; i < n; ++i) sortPlacesSpare_[i] = shown_.places[sortOrder_[i]];
    shown_.places.swap(sortPlacesSpare_);
}

// The sort of the title the last used sort button shows; none before a sort button was used,
// unless anyTitle (the filter's hand-off sorts high to low then).
std::optional<FlightListBaseController::Sort> FlightListBaseController::sortInForce(bool anyTitle) const {
    const std::string title = timeOrPriceBtn_ ? timeOrPriceBtn_->currentTitle() : std::string();
    if (title.empty() && !anyTitle) return std::nullopt;
    if (title == kEarlyToLate) return Sort::EarlyToLate;
    if (title == kLateToEarly) return Sort::LateToEarly;
    if (title == kLowToHigh) return Sort::LowToHigh;
    return Sort::HighToLow;
}

void FlightListBaseController::rebuildAndSort() {
    const auto sort = sortInForce(false);
    const unsigned long generation = ++rebuildGeneration_;
    std::weak_ptr<FlightListBaseController> weak = weakSelf(this);
    // One copy of the list goes to the background and comes back sorted, with its sort keys.
    using Rebuilt = std::pair<FlightSelection, OrderKeys>;
    pf::dispatchBackground<Rebuilt>(
        [raw = rawDataArray_, sort]() mutable {
            Flights list = sort ? sorted(std::move(raw), *sort) : std::move(raw);
            OrderKeys keys = orderKeysOf(list);
            return Rebuilt{FlightSelection::all(std::move(list)), std::move(keys)};
        },
        [weak, generation](Rebuilt rebuilt) {
            auto self = weak.lock();
            if (!self || generation != self->rebuildGeneration_) return;
            self->showList(std::move(rebuilt.first), std::move(rebuilt.second));
            self->tableView_->reloadData();
        });
}

void FlightListBaseController::rebuildWith(FlightSelection shown, OrderKeys keys) {
    const unsigned long generation = ++rebuildGeneration_;
    std::weak_ptr<FlightListBaseController> weak = weakSelf(this);
    // Shown on a later turn of the main loop, as a rebuild made in the background is.
    auto ready = std::make_shared<std::pair<FlightSelection, OrderKeys>>(std::move(shown), std::move(keys));
    pf::dispatchMain([weak, generation, ready] {
        auto self = weak.lock();
        if (!self || generation != self->rebuildGeneration_) return;
        self->showList(std::move(ready->first), std::move(ready->second));
        self->tableView_->reloadData();
    });
}

// ---- Bottom bar

void FlightListBaseController::timeBtnAndPriceBtnClick(pf::Button& button) {
    const std::string title = button.currentTitle();
    Sort sort;
    if (button.tag == kTimeButtonTag) {
        const bool early = title == kEarlyToLate;
        button.setTitle(early ? kLateToEarly : kEarlyToLate, pf::ControlState::Selected);
        sort = early ? Sort::LateToEarly : Sort::EarlyToLate;
    } else {
        const bool low = title == kLowToHigh;
        button.setTitle(low ? kHighToLow : kLowToHigh, pf::ControlState::Selected);
        sort = low ? Sort::HighToLow : Sort::LowToHigh;
    }
    sortShownList(sort);
    ++rebuildGeneration_;
    tableView_->reloadData();
    if (timeOrPriceBtn_) timeOrPriceBtn_->setSelected(false);
    timeOrPriceBtn_ = std::static_pointer_cast<pf::Button>(button.shared_from_this());
    timeOrPriceBtn_->setSelected(true);
}

// A half-dark layer over the whole screen, "关闭" for the reader; a tap runs `close`.
std::shared_ptr<pf::Button> FlightListBaseController::addDimButton(void (FlightListBaseController::*close)()) {
    auto dim = pf::Button::create();
    dim->setFrame({0, 0, DisplayHelpers::screenWidth(), pf::Screen::main().bounds().height()});
    dim->backgroundColor = kListDimGrey.withAlpha(0.5);
    dim->accessibilityLabel = "关闭";
    dim->addTarget(sharedSelf(this), close, pf::ControlEvents::TouchUpInside);
    view()->addSubview(dim);
    return dim;
}

void FlightListBaseController::creatSelectView() {
    shaixuanBtn_->setSelected(true);
    if (!selectView_) {
        const double w = DisplayHelpers::screenWidth();
        const double h = pf::Screen::main().bounds().height();
        selectDimBtn_ = addDimButton(&FlightListBaseController::hideSelectView);
        auto state = TRFlightSingleton::shareInstance();
        selectView_ = returnLeg_
                          ? NewSelectTicketView::newSelectTicketViewWithDepartCity(state->arriveCity, state->departCity)
                          : NewSelectTicketView::newSelectTicketViewWithDepartCity(state->departCity, state->arriveCity);
        giveDayToPanel();
        selectView_->delegate = std::static_pointer_cast<NewSelectTicketViewDelegete>(sharedSelf(this));
        const double panelH = 200 + DisplayHelpers::widthScale(50);
        selectView_->setFrame({0, h - panelH, w, panelH});
        selectDimBtn_->addSubview(selectView_);
        return;
    }
    giveDayToPanel();
    selectDimBtn_->hidden = false;
    selectView_->hidden = false;
    view()->bringSubviewToFront(selectDimBtn_);
}

void FlightListBaseController::hideSelectView() {
    if (selectDimBtn_) selectDimBtn_->hidden = true;
}

void FlightListBaseController::newSelectTicketViewCancleClick(NewSelectTicketView&) { hideSelectView(); }

void FlightListBaseController::giveDayToPanel() { selectView_->setTotalFlightArray(copyListArrayM_); }

void FlightListBaseController::newSelectTicketViewSelectArray(NewSelectTicketView&, FlightSelection flights,
                                                              bool isClearn) {
    const bool firstClass = selectedCabinClass() == kFirstOrBusiness;
    const uint8_t mode = firstClass ? 2 : 1;
    auto& places = flights.places;
    OrderKeys keys;
    bool sorted = false;
    // Chosen from the day's flights (the list the panel was given is the day's): their keys are
    // the day's, found by place; otherwise they are read from the records.
    const bool found = flights.from == copyListArrayM_ && dayKeys_.keys.size() == copyListArrayM_->size() &&
                       dayKeys_.written.size() == copyListArrayM_->size();
    if (found) {
        // Lowest prices are written where the list last wrote the other cabin choice's (or none).
        Flights rewrite;
        for (uint32_t place : places) {
            if (dayKeys_.written[place] == mode) continue;
            rewrite.push_back((*copyListArrayM_)[place]);
            dayKeys_.written[place] = mode;
        }
        writeLowestPricesFor(rewrite, firstClass);
        keys.timeBits = dayKeys_.timeBits;
        keys.priceBits = firstClass ? dayKeys_.firstPriceBits : dayKeys_.priceBits;
        keys.keys.swap(sortKeysSpare_);  // storage kept from the last list
        sorted = putInSortOrder(dayKeys_, firstClass, *sortInForce(true), chosenMarks_, places, keys.keys);
        if (!sorted) {
            keys.keys.resize(places.size());
            for (size_t i = 0; i < places.size(); ++i) {
                keys.keys[i] = dayKeys_.keys[places[i]].orderKey(firstClass);
            }
        }
    } else {
        const Flights chosen = flights.flights();
        writeLowestPricesFor(chosen, firstClass);
        if (dayKeys_.written.size() == copyListArrayM_->size()) {
            // Written without knowing where: the day's record of what was written is lost.
            dayKeys_ = {};
        }
        keys = orderKeysOf(chosen);
    }
    showList(std::move(flights), std::move(keys));
    if (!sorted) sortShownList(*sortInForce(true));
    ++rebuildGeneration_;
    ViewLoading::configBlankPage(view(), kNoMatchPage, !shown_.empty(), false, [] {});
    shaixuanBtn_->setSelected(isClearn);
    tableView_->reloadData();
    hideSelectView();
}

// ---- Rows

long FlightListBaseController::numberOfSectionsInTableView(pf::TableView&) { return long(shown_.size()); }

long FlightListBaseController::numberOfRowsInSection(pf::TableView&, long section) {
    return expandedSections_.count(section) ? 1 : 0;
}

// A flight's section has its one row of cabins only while it is opened: every count at once is
// the few opened ones over zeros.
void FlightListBaseController::numberOfRowsInSections(pf::TableView&, std::span<long> counts) {
    std::fill(counts.begin(), counts.end(), 0L);
    for (long section : expandedSections_) {
        if (section >= 0 && size_t(section) < counts.size()) counts[size_t(section)] = 1;
    }
}

std::shared_ptr<pf::TableViewCell> FlightListBaseController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                  const pf::IndexPath& indexPath) {
    auto cell = MyFlightTableViewCell::initMyFlightTableCellWithTabelView(tableView);
    if (indexPath.section < 0 || size_t(indexPath.section) >= shown_.size()) return cell;
    const auto& flight = shown_[size_t(indexPath.section)];
    if (returnLeg_) {
        cell->setIsRoundTrip(true);
        cell->setIsSecond(true);
        cell->setMyNewFlight(flight);
    } else {
        cell->setMyNewFlight(flight);
        cell->setIsRoundTrip(isRoundTrip_);
        cell->setIsSecond(false);
    }
    return cell;
}

double FlightListBaseController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) { return kRowHeight; }

double FlightListBaseController::heightForHeaderInSection(pf::TableView&, long) {
    if (height_ == 0) height_ = NewTicketFlightListHeardView::rowHeight();
    return height_;
}

double FlightListBaseController::heightForFooterInSection(pf::TableView&, long) { return 0.000001; }

std::shared_ptr<pf::View> FlightListBaseController::viewForHeaderInSection(pf::TableView&, long section) {
    auto header = NewTicketFlightListHeardView::newTicketFlightListHeardView();
    header->delegate = std::static_pointer_cast<NewTicketFlightListHeardViewDelegate>(sharedSelf(this));
    if (section >= 0 && size_t(section) < shown_.size()) header->setNewflight(shown_[size_t(section)]);
    header->heardBtn->tag = section;
    return header;
}

std::shared_ptr<pf::View> FlightListBaseController::viewForFooterInSection(pf::TableView&, long) {
    return std::make_shared<pf::View>();
}

void FlightListBaseController::newTicketFlightListHeardViewClick(NewTicketFlightListHeardView&, pf::Button& button) {
    const std::string key = std::to_string(button.tag);
    auto at = std::find(sectionArray_.begin(), sectionArray_.end(), key);
    if (at != sectionArray_.end()) {
        sectionArray_.erase(at);
        expandedSections_.erase(button.tag);
    } else {
        sectionArray_.push_back(key);
        expandedSections_.insert(button.tag);
    }
    tableView_->reloadData();
}

// ---- Notifications

std::vector<std::string> FlightListBaseController::bookingNames() const {
    using namespace FlightRowNotifications;
    if (returnLeg_) return {kRoundTicketProductTableClickCell, kRoundYudingBtnClick};
    return {kTicketProductTableClickCell, kYudingBtnClick};
}

std::string FlightListBaseController::moreName() const {
    return returnLeg_ ? FlightRowNotifications::kRoundMoreTickClick : FlightRowNotifications::kMoreTickClick;
}

void FlightListBaseController::addRowObservers() {
    auto self = sharedSelf(this);
    auto& center = pf::NotificationCenter::defaultCenter();
    center.addObserver(self, moreName(), &FlightListBaseController::moreTickClick);
    for (const auto& name : bookingNames()) {
        center.addObserver(self, name, &FlightListBaseController::ticketProductTableClickCell);
    }
}

void FlightListBaseController::removeRowObservers() {
    auto& center = pf::NotificationCenter::defaultCenter();
    center.removeObserver(this, moreName());
    for (const auto& name : bookingNames()) center.removeObserver(this, name);
}

void FlightListBaseController::moreTickClick(const pf::Notification& notification) {
    auto record = FlightRowNotifications::recordOf(notification);
    if (!record) return;
    if (!returnLeg_) pf::Analytics::shared().event("discover_flight_price");
    const double w = DisplayHelpers::screenWidth();
    const double h = pf::Screen::main().bounds().height();
    if (dimViewBtn_) dimViewBtn_->removeFromSuperview();
    dimViewBtn_ = addDimButton(&FlightListBaseController::hideDimeViewBtn);

    auto table = TicketProductTableview::create();
    if (returnLeg_) table->setIsRoundTrip(true);
    table->setCangWeiArrayM(record->cangWeiArray);
    table->setTowFlight(record->hangBan);
    table->setCangWeiStr(record->cangWeiStr);
    table->setResource(record->Recource);
    table->scrollEnabled = true;
    const double rowH = TicketProductTableview::rowHeight();
    const size_t n = table->productArray.size();
    const double tableH = n < 5 ? double(n) * rowH : 4.5 * rowH;
    table->setFrame({0, h - tableH, w, tableH});
    dimViewBtn_->addSubview(table);
}

void FlightListBaseController::hideDimeViewBtn() {
    if (dimViewBtn_) dimViewBtn_->removeFromSuperview();
    dimViewBtn_.reset();
    if (returnLeg_) return;
    if (selectDimBtn_) selectDimBtn_->removeFromSuperview();
    selectDimBtn_.reset();
    selectView_.reset();
}

void FlightListBaseController::ticketProductTableClickCell(const pf::Notification& notification) {
    auto record = FlightRowNotifications::recordOf(notification);
    if (!record) return;
    book(*record);
}

// ---- Header and date strip

void FlightListBaseController::myNavViewCLickBackBtn() {
    if (auto nav = navigationController()) {
        if (!returnLeg_) nav->setNavigationBarHidden(false, true);
        nav->popViewController(true);
    }
}

void FlightListBaseController::myNavViewCLickLaterBtn() {
    auto state = TRFlightSingleton::shareInstance();
    const double next = myDate_ + double(index_ + 1) * kDaySeconds;
    if (!returnLeg_ && isRoundTrip_ && state->returnDate() && next > *state->returnDate()) {
        showAlertViewWithTitle("提示", "去程时间不能晚于返程时间", std::vector<std::string>{}, "确认", nullptr);
        return;
    }
    moveDay(1);
}

void FlightListBaseController::myNavViewClickBeforeBtn() {
    auto state = TRFlightSingleton::shareInstance();
    if (returnLeg_) {
        if (state->returnDate() && state->departDate() && *state->returnDate() <= *state->departDate()) {
            showAlertViewWithTitle("提示", CalendarController::kReturnTooEarly, std::vector<std::string>{}, "确认",
                                   nullptr);
            return;
        }
    } else if (!state->departDate() || *state->departDate() <= pf::Clock::now()) {
        return;
    }
    moveDay(-1);
}

// One day forward (+1) or back (-1): the neighbour's fare moves into the date label, the label's
// fare to the other side; the shown day is stored and asked for again.
void FlightListBaseController::moveDay(int by) {
    index_ += by;
    const double day = myDate_ + double(index_) * kDaySeconds;
    auto& nav = *myNavView_;
    const std::string label = nav.calanderLabel->text();
    const std::string fare = (by > 0 ? nav.laterPrice : nav.beforePrice)->text();
    (by > 0 ? nav.beforePrice : nav.laterPrice)->setText(fromFirstYuan(label));
    const std::string monthDay = pf::substringFrom(DateStrings::dateString(day), 5);
    const std::string week = DateStrings::KWZWeekString(day);
    if (fare.empty()) showDateLabel(monthDay + " " + week, "", 14);
    else showDateLabel(monthDay + " " + week + " ", fare, 14);

    setLegDate(day);
    rawDataArray_.clear();
    ViewLoading::configBlankPage(view(), kSoldOutPage, true, false, [] {});
    const double neighbour = day + double(by) * kDaySeconds;
    sendBottomPriceRequestWithDate({myFormatter_.stringFromDate(neighbour)}, by > 0 ? kLaterTag : kBeforeTag);
    sendSearchFlightListRequest();
}

void FlightListBaseController::calanderClick() {
    auto calendar = std::make_shared<CalendarController>();
    calendar->isPresentView = true;
    calendar->delegate = std::static_pointer_cast<CalendarControllerDelegate>(sharedSelf(this));
    if (returnLeg_) {
        auto state = TRFlightSingleton::shareInstance();
        calendar->buttonType = 1;
        calendar->isPresentAndRound = true;
        calendar->departDate = state->departDate();
        calendar->returnDate = state->returnDate();
    }
    presentViewController(calendar, true);
}

void FlightListBaseController::calendarOnewayDateSelected(CalendarController&, double date) {
    dismissViewController(true);
    auto state = TRFlightSingleton::shareInstance();
    if (auto shown = legDate()) index_ += pf::Calendar::current().calendarDaysBetween(*shown, date);
    setLegDate(date);
    if (!returnLeg_ && isRoundTrip_ && state->returnDate() && *state->returnDate() < date) {
        state->setReturnDate(pf::Calendar::current().addDays(date, 3));
    }
    requestThreeDays();
    sendSearchFlightListRequest();
}

// ---- Scrolling

void FlightListBaseController::scrollViewDidScroll(pf::ScrollView& scrollView) {
    if (shown_.empty()) return;
    const double h = height_ > 0 ? height_ : NewTicketFlightListHeardView::rowHeight();
    const double y = scrollView.contentOffset().y;
    pf::EdgeInsets insets = scrollView.contentInset();
    if (y >= 0 && y <= h) insets.top = -y;
    else if (y > h) insets.top = -h;
    else return;
    scrollView.setContentInset(insets);
}

void FlightListBaseController::scrollViewDidEndDragging(pf::ScrollView& scrollView, bool) {
    const double y = scrollView.contentOffset().y;
    if (y == -64) {
        toolBar_->setFrame({0, orginToolY_, toolBar_->frame().width(), kBarHeight});
        return;
    }
    slideToolBar(y - orginContentY_ >= 0);
}

// Slides the bottom bar out of sight (scrolling down the list) or back to its place, unless it is
// already there.
void FlightListBaseController::slideToolBar(bool hide) {
    auto bar = toolBar_;
    const double to = hide ? toolY_ : orginToolY_;
    if (bar->frame().y() == to) return;
    pf::animate(0.3, [bar, to] { bar->setFrame({0, to, bar->frame().width(), kBarHeight}); });
}

void FlightListBaseController::scrollViewDidEndDecelerating(pf::ScrollView& scrollView) {
    const double y = scrollView.contentOffset().y;
    const double difference = y - orginContentY_;
    orginContentY_ = y;
    auto bar = toolBar_;
    if (y == 0) {
        bar->setFrame({0, orginToolY_, bar->frame().width(), kBarHeight});
        return;
    }
    slideToolBar(difference >= 0);
}
