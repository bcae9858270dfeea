#include "flight/TRFlightSingleton.h"

#include "core/SharedInstance.h"

std::shared_ptr<TRFlightSingleton> TRFlightSingleton::shareInstance() {
    return sharedInstanceOf<TRFlightSingleton>([] { return new TRFlightSingleton(); });
}
