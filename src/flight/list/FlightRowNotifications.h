#pragma once
// The notifications the flight rows and cabin rows post to the list that shows them, on the
// default notification center. The object of each is a FlightRowRecord (the sender is not a
// view); "noLogin" has none. The outbound list observes the plain names while it is visible, the
// return-leg list the names that begin with "Round" for its whole life.
//
//   MoreTickClick / RoundMoreTickClick   a card's more-cabins button: cangWeiArray, hangBan,
//                                        cangWeiStr, Recource
//   yudingBtnClick / RoundyudingBtnClick a logged-in member's book button: cangWei, hangBan,
//                                        cangWeiStr
//   TicketProductTableClickCell / RoundTicketProductTableClickCell
//                                        a logged-in member's tap on a cabin row: same keys
//   noLogin                              a guest's book button or cabin row
//
// The shared texts of the rows: the discount text of a cabin and the class test.
#include <memory>
#include <string>
#include <vector>

#include "flight/search/NewCabinModel.h"
#include "flight/search/NewFlightModel.h"
#include "platform/foundation/NotificationCenter.h"

struct FlightRowRecord {
    std::shared_ptr<NewFlightModel> hangBan;
    std::shared_ptr<NewCabinModel> cangWei;
    std::string cangWeiStr;
    std::vector<std::shared_ptr<NewCabinModel>> cangWeiArray;
    std::string Recource;  // "WQ" for the sister airline's channel, else "51Book"
};

namespace FlightRowNotifications {

inline constexpr const char* kMoreTickClick = "MoreTickClick";
inline constexpr const char* kRoundMoreTickClick = "RoundMoreTickClick";
inline constexpr const char* kYudingBtnClick = "yudingBtnClick";
inline constexpr const char* kRoundYudingBtnClick = "RoundyudingBtnClick";
inline constexpr const char* kTicketProductTableClickCell = "TicketProductTableClickCell";
inline constexpr const char* kRoundTicketProductTableClickCell = "RoundTicketProductTableClickCell";
inline constexpr const char* kNoLogin = "noLogin";
// The analytics event of a book tap by a guest and of every cabin-row tap.
inline constexpr const char* kReserveEvent = "flight_reserve";

void post(const std::string& name, FlightRowRecord record);
// The record a row posted; nullptr for a notification without one.
std::shared_ptr<FlightRowRecord> recordOf(const pf::Notification& notification);

// "WQ" when the flight's channel is "WQ", else "51Book".
std::string resourceOf(const NewFlightModel& flight);
// The discount text: the discount (read as a float) × 10 with one decimal, cut to three
// characters; the tenth is dropped when it is "0", and also when it is missing where
// dropMissingTenth says so (cards and cabin rows). 0.45 → "4.5", 0.4 → "4", 1 → "10".
std::string discountText(const std::string& discount, bool dropMissingTenth);
// "%@折" of the discount text when its whole value is below 10, else "全价".
std::string discountLabel(const std::string& discount);
}  // namespace FlightRowNotifications
