#pragma once
// The traveller and contact screens that other folders open (see Router.h): each route with the
// struct of what it takes. The common-info feature registers them (CommonInfoRoutes::
// registerRoutes); the pickers and the forms that hand their records back are typed action routes
// of base/Contracts.h.
#include <string>

#include "base/RouteParams.h"
#include "base/Router.h"

namespace Routes {

// The traveller form adding a traveller (AddTravellerViewController). A screen that wants the
// checked traveller back opens the form through Contracts::kEditTraveller instead.
struct AddTraveller {
    long travelType = 1;              // 1 flight, 2 hotel
    std::string tentCertType = "1";  // the new traveller's certificate type
    bool isOrder = false;             // opened by a booking
};
QV_ROUTE_PARAMS(AddTraveller, travelType, tentCertType, isOrder)
inline constexpr ScreenRoute<AddTraveller> kAddTraveller{"common_info/addTraveller"};

// The contact form adding a contact (AddContactViewController). A screen that wants the contact
// back opens the form through Contracts::kEditContact instead.
inline constexpr ScreenRoute<NoParams> kAddContact{"common_info/addContact"};

// The frequent travellers and contacts screen (PCMPassengerViewController).
struct Passengers {
    bool isBack = false;
    bool isContact = false;  // true: the contacts page; else the travellers page
};
QV_ROUTE_PARAMS(Passengers, isBack, isContact)
inline constexpr ScreenRoute<Passengers> kPassengers{"common_info/passengers"};

// The member's delivery addresses (PCMAddressViewController), which marks itself as the return
// point kReturnAddressList: a draw's detail sending the member to complete the delivery
// information goes back to it (Router::popToReturnPoint).
inline constexpr ScreenRoute<NoParams> kAddressList{"common_info/addressList"};
inline constexpr const char* kReturnAddressList = "return/addressList";

}  // namespace Routes
