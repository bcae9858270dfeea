#pragma once
// HotelPickerStateHolder: a screen under the hotel result list that takes the list's picker state
// when the member goes back: the hotel search home. The list's back button hands the state to the
// first such screen of its navigation stack and pops back to it; without one the list pops itself.
#include <memory>

#include "platform/foundation/Value.h"

class HotelPickerStateHolder {
public:
    virtual ~HotelPickerStateHolder() = default;
    virtual void setDicotionary(const std::shared_ptr<pf::Value>& dictionary) = 0;
};
