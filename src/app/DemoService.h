#pragma once
// DemoService: the service the program talks to when no service address is configured. An HTTP
// server inside the process, on its own threads; one base address
// ("http://127.0.0.1:PORT/KEY/rest/") serves the main and the points paths. The program's own
// requests to it go over its channel, a Unix-domain socket in the member's home (beside the kept
// state, kChannelFileName, 0600; without a kept state, in a private folder made for the start),
// routed there by pf::LocalRoutes from start() to stop(); the port on 127.0.0.1 stays for what
// the system's browser opens (and the program, when no channel could be made: said on stderr).
// Processes of the member's own user can crowd the channel's queue; the program's client then
// makes its connection again within the request's time (demo/DemoDoor.h).
//
// KEY is 32 hexadecimal digits made from the system's random source at each start: every address
// of the service (paths, payment pages, pictures) begins with "/KEY/", which only the program that
// started it has (in the bases applyTo() gives it). Any request without it, on either way in, is
// refused with HTTP 403 as soon as its request line is read, before its headers or body; whatever
// other processes of the machine do at the port holds none of the program's requests (the door,
// demo/DemoDoor.h: one thread reads every connection, each from the port has
// Door::kRequestDeadline seconds from its start to send its request, a body is read only within
// its declared budget, what the door holds from the port is bounded by the descriptor limit).
//
// A POST of form fields to <base><path> is answered from the fixture <fixtures>/<path>.json (the
// whole reply envelope). A path is made of segments of [A-Za-z0-9_.-] (no "." or ".." segment,
// no empty one); any other path is refused with HTTP 400 and is never looked up on disk. A path
// without a fixture answers result.code "4040" and a message naming the path; one whose fixture is
// there and cannot be read (no descriptor left, no permission) "5000" and a message naming it.
//
// What the demo member does is kept (src/app/demo/: the fixtures, the member's state, and one
// file of answers per concern, listed in DemoAnswers.h), in a file when keepStateIn() names one.
// An answer whose change the file does not hold answers kNotKeptCode kNotKeptText instead, and
// the change is undone; a change the file holds is answered as made (demo/DemoState.h).
// The fixtures are written as of 2026-01-15 10:00; every date they hold (but a birthday) moves by
// the whole days from then to the day the service runs (platform clock; demo/DemoCalendar.h), and
// the order numbers, which carry the day the order was made, with them. The
// member's figures are each kept once and answered on every path that shows them
// (demo/DemoMember.h): the points (each change also a points record of its day), the cash, the
// record (name, sex, level; the login, the summary and the home page), the medals, the follows and
// fans (the home page counts the lists), the vouchers that can be used (the summary's
// `contEzyCoupon`, and the coupons the flight and hotel order forms are offered) and the orders
// awaiting payment (the summary's `count`).
//   - "member/login" succeeds for the demo member only: mobile 13800138000 with `type` "0" and
//     the password whose upper-case MD5 digest is the kept one (the login sheet sends the
//     password as typed: "abc123"), or `type` "1" with the SMS code 123456. Anything else
//     answers result.code "2001" "手机号或密码错误". A login begins the service's session of the
//     demo member and "member/loginout" ends it (kept with the state): a request acts for the
//     session's member, and one claiming another member, or any before a login, is answered
//     "9998" before any answer runs (demo/DemoSession.h).
//   - "member/saveinformation" keeps the payment password (`paymentCode`, as its upper-case MD5),
//     `isOnoff`, `gesturesPassword` and `isGesture`; "member/detailsSecurity" reports them (a
//     payment password or gesture never set as null).
//   - "score/queryScore" answers the demo member's current points (kStartPoints at start);
//     "score/querymemList" lists each change of them made here, on its day, before the fixture's.
//   - Draws: "stob/searchGameDetail" and "scoreGame/searchScoreGameDetail" answer the draw `id`
//     names among their fixture's `data` (the first for another id), with the participations
//     the member bought counted in and his lucky numbers (`lotteryNo`); the time-and-count draw
//     ends five minutes after the demo first showed it. The halls and the member's running records
//     show the draws the same way, the records with the participations the member bought (0 in a
//     draw never joined). A join of a listed draw (`gameId`) asking
//     more participations than are open answers "1030" "本期已满" and takes nothing.
//     "stob/getMemberScore" answers "2" while the member has no delivery address.
//   - Spending: a draw join ("stob/addGameStob", "scoreGame/addScoreGame", field `intoIntegral`),
//     a flight order ("flightEngine/createFlightOrder", `usePoint`) and a hotel order
//     ("hotelOfHte/saveOrder", "booking.points") take their points off the balance; more points
//     than the member has answers kShortCode "积分不足" and takes nothing. A count that is not a
//     whole number of 0 or more is refused the same way.
//   - Orders: the demo member's order book is the `data` list of the fixture of
//     "commonOrder/orderList" (order-list items, each flight item with its whole order in
//     `flightorder`, each hotel item with its stay in `stay`), read once when the orders are
//     first used (its orders awaiting payment made as long before now as before the fixtures'
//     moment). Each order is what it has become by now, settled before every answer of any path
//     (so that every figure of the member an answer reads or changes is of now): an order, flight
//     or hotel, not paid within 30 minutes of its making is cancelled ("8"; a hotel order also once
//     its stay has begun), and gives back the points and the voucher it took, as does one awaiting
//     payment that the member cancels or deletes (a paid one gives neither back); an
//     issued flight whose flight has left is done ("13"), a paid or booked hotel order whose stay is
//     over is done. "flightEngine/createFlightOrder" and "hotelOfHte/saveOrder" add an order to it
//     (numbers "DEMO0001", "DEMO0002", …): a flight order costs its price lines (`totalAmount` of
//     the form) less the staff privilege of a staff coupon sent (`couponCodes[]`), keeps the
//     privilege with the voucher as its `couponAmount` and `waitPayAmount` as what is left to pay,
//     and names each leg's cities, airports and airline (the airports list and the schedule). "commonOrder/orderList" lists the book newest first (by
//     `createDate`), kOrdersPerPage to a page from `toPage` "0", filtered by `orderType` ("1"
//     flight, "2" hotel, "ALL") and by `orderStatus` when sent and not empty, with the page as `data`;
//     "flightEngine/queryOrderDetail" answers the `flightorder` of the flight order named by
//     `orderNo`; "commonOrder/deleteCommon" removes the order named by `orderNo` (or `commonid`)
//     from the book. Both answer kNoOrderCode for an order the book does not hold.
//   - A hotel order is written with what was booked: the hotel (by "booking.hotelCode" or
//     "rfo.hotelInfo.hotelId") with its address and telephone, the room type with the plan booked
//     ("booking.rateCode") and its breakfast, the stay, rooms, guests, contact and amounts; a
//     prepaid booking ("booking.prepayYN" "Y") awaits payment ("1"), or is paid ("2") when nothing
//     is left to pay; one paid at the hotel, or guaranteed by a card
//     ("rfo.creditCardInfo.cardNumber"), is booked ("3"). "hotelOfHte/searchOrder" answers a hotel
//     order of the book named by "booking.crsResNo" or "rfo.serialIds" (with or without "TH"):
//     its stay, hotel, room type and plan, breakfast, guests, amounts, states and summary;
//     "hotelOfHte/deleteOrder" cancels it (status "8"). "flightEngine/cancelFlightOrder" turns the
//     flight order named by `orderNo` to the `orderStatus` sent ("8"). "hotel/hotelRecommon"
//     answers the hotels of its fixture in the city named by `cityName` (three in each arrival
//     city of the book's flights).
//   - Travellers and booking contacts: "traveler/getAllTravelers" and "commonContact/search"
//     answer the demo member's lists (at first the rows of their fixtures); "traveler/saveOrUpdate"
//     and "commonContact/saveOrUpdate" add a row under a new id ("T1", "C1", …) when the form's
//     id (`id`, `contact.id`) is empty and change the row of that id otherwise;
//     "traveler/deleteTraveler" and "commonContact/delete" remove the row of that id (kNoOrderCode
//     with kNoRowText in `msg` and a top-level `message` when there is none).
//   - Paying: only an order awaiting payment ("1") is paid; any other answers kNotPayableCode
//     with kPaidText (paid) or kNotPayableText and takes nothing. "wallet/getWalletMoney" answers
//     the demo member's balance (the fixture's `bamances` at first); "wallet/addConsume" takes
//     what the order `consumeOrder` is due off it (the integer value of what it leaves to pay, its
//     `payAmount`; a top-up's yuan, or the yuan its points are worth), whatever more `totalMoney`
//     says, notes the debit and marks the order paid; a `totalMoney` that is no sum
//     (demo::sumInFen: digits, at most nine of yuan and two of fen) or is below what is due, and a
//     due of 0 or one that is no sum, answer kRefusalCode kBadAmountText, a due above the balance
//     kShortCode kShortCashText, an order the book does not hold kNoOrderCode; each takes nothing.
//     The payment pages "pay/alipay/gopay" and "pay/tenpay/gopay" are answered on the host itself
//     (outside "rest/") from their fixtures; the demo's payment apps always pay
//     (applyPaymentApps(): Alipay "9000", WeChat a paid result), so the order `orderNum` of the
//     book is marked paid ("2") when its payment is asked for. A paid flight order issues its
//     tickets ("2" 出票中).
//   - "hotelOfHte/checkCardNo" accepts a card number of sixteen digits, else kRefusalCode.
//   - Flights: the fixture's flights are every day's, both ways, their fares scaled so that a
//     day's cheapest is that day's price of the fixture's cycle (by the day's number); a flight
//     that has left by the platform clock is not offered. "flightEngine/getLowestPrice" answers,
//     for every day from `startDate` to `endDate` ("yyyy-MM-dd", at most 62 days) that has a
//     flight left, the cheapest fare. Rules replies name the cabin and airline asked for.
//   - Hotels: "hotelOfHte/getHotelInfo" answers the hotels with a price that pass the filters
//     sent, sorted and paged as asked, with their count (see DemoHotelAnswers.cpp); a hotel's
//     price is its cheapest plan with rooms left; "hotelOfHte/getRoomInfo" answers the hotel's
//     own room types. "staffWelfare/QueryCouponRules" answers a hotel order (`orderType` "2")
//     the member's usable hotel vouchers and a flight order the staff rules of its fixture;
//     "coupon/couponlist.json" the member's usable vouchers of the `couponType` asked for (see
//     DemoPointsRecordAnswers.cpp).
//   - Channels: "common/ad" answers the games pane's banners (`scope` "3") from the fixture
//     "common/adGames", the others from its own; "recommend/recommendList" with `fortype` "3" (the
//     handpicked page) answers "recommend/recommendListHandpicked" with its flights leaving
//     tomorrow; "backgroundImg/searchBackgroundImgs" names its pictures on the service's host,
//     which serves "/pictures/<name>.png" (a picture made from the name) to any GET.
//   - Travel companions: see DemoCompanionAnswers.cpp (the world of "tripmate/mates" and what
//     members did on it); "common/ad" with `scope` "5" answers the square's banners
//     ("common/adCompanions").
//   A fixture file for one of these paths gives the reply's other fields; the state fills the rest.
// Signatures and the client credential are not checked.
//
// The door's workers read fixtures and run one answer at a time under the state's lock; they never
// touch the main loop. stop() (also run by the destructor) closes the door and joins its threads.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/demo/DemoDoorCounts.h"
#include "app/demo/DemoFacts.h"

class AppSettings;

// Its facts (the demo member, the paths several answers share, the codes and texts of its
// refusals) are demo::Facts: DemoService::kStartPoints and the rest.
class DemoService : public demo::Facts {
public:
    // `fixtureDir` empty: the bundle's "demo" folder (read when the service starts).
    explicit DemoService(std::string fixtureDir = {});
    ~DemoService();
    DemoService(const DemoService&) = delete;
    DemoService& operator=(const DemoService&) = delete;

    // The least descriptor limit (soft RLIMIT_NOFILE) the service starts at: below it, the door's
    // bounds (three eighths of the limit, demo/DemoDoor.h) and the program's own descriptors (about
    // 24 at rest: its files, the screen's fonts, its requests) starve each other.
    static constexpr int kLeastDescriptors = 64;

    // Why the service cannot start under the process's descriptor limit (below
    // kLeastDescriptors), "" when it can: the program asks before it touches its home.
    static std::string descriptorLimitProblem();
    // The file, in the member's home, of what the demo member did (keepStateIn), and the program's
    // channel beside it.
    static constexpr const char* kStateFileName = "demo-service.json";
    static constexpr const char* kChannelFileName = "demo-service.sock";

    // Opens the service's port on 127.0.0.1 (`port`, or one the system gives out when 0), answering
    // nothing yet (start() answers on it): "" when it is open, else why not, with the system's reason
    // ("the demo service cannot open its port on 127.0.0.1 (Address already in use)"). The program
    // asks before it changes anything in its home.
    std::string openPort(int port = 0);
    // Starts the server (opening its port first when openPort() was not asked); returns the base
    // address, or "" when no port could be bound, or when the descriptor limit is below
    // kLeastDescriptors (said on stderr). Starting a running service returns its address; a
    // stopped service does not start again.
    std::string start();
    void stop();
    // "http://127.0.0.1:PORT/KEY/rest/" while running, else "".
    std::string baseUrl() const;
    // What its door holds and held (demo/DemoDoor.h); nothing before it starts.
    demo::DoorCounts doorCounts() const;
    // The bytes it has read of its fixture files (demo/DemoFixtures.h).
    size_t fixtureBytesRead() const;

    // Keeps what the demo member does in the file `path` (read now, written after each change),
    // so that it outlives the program; without it the member starts afresh with every service.
    // The file is this service's alone while it runs: the program holds its home folder for its
    // life (one program per home), and a test that makes a second service on the same file does
    // so after the first is done with it.
    void keepStateIn(const std::string& path);

    // Points the main, points and open bases at the service (the main host follows the main base)
    // and gives the customer-service number (`serviceTelephone`) kDemoServiceTelephone and the
    // partner airline's address (`partnerAirlineAddress`) kDemoPartnerAirlineAddress when none is
    // configured.
    void applyTo(AppSettings& settings) const;
    // Gives the map library's place search the demo's places (the keyword suggestions of the
    // hotel list): a few places of Beijing, whatever the keyword; and the device a position in
    // Beijing (near 天安门), whose located address the hotel search home shows and whose city, 北京,
    // the composers' city tags take.
    static void applyPlaceSearch();
    // Replaces the Alipay and WeChat stand-ins by the demo's payment apps: every payment goes
    // through (Alipay "9000", WeChat code 0), a turn of the main loop after it was asked for.
    static void applyPaymentApps();

    // The demo member's points.
    int points() const;
    void setPoints(int points);

    // The reply to a POST of `fields` to the path below the base ("member/login"): HTTP status
    // and JSON body. This is what the server thread runs for each request.
    struct Answer {
        int status = 200;
        std::string body;
    };
    Answer answer(const std::string& path, const std::map<std::string, std::string>& fields) const;

    // Whether `path` (below the base) may name a fixture.
    static bool isSafePath(const std::string& path);

private:
    // "http://127.0.0.1:PORT/KEY/": every address of the service begins with it.
    std::string root() const;
    // answer() of a safe path; throws demo::FixtureUnreadable when a fixture it needs cannot be read.
    Answer answerFromFixtures(const std::string& path, const std::map<std::string, std::string>& fields) const;
    void removeChannelFolder();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
