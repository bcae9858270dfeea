#pragma once
// PhoneNumDelegate: the answer of the calling-code picker: the chosen country or region
// (PhoneAreaNumObject, from the local database's country_code table). Both methods are
// optional; a screen that presents the picker answers selectedPhoneNum.
#include "core/PhoneAreaNumObject.h"

class PhoneNumDelegate {
public:
    virtual ~PhoneNumDelegate() = default;
    virtual void selectedPhoneNum(const PhoneAreaNumObject& area) {}
    virtual void checkInShowArea() {}
};
