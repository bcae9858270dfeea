#pragma once
// ContactModel: a booking contact: a name, a mobile number without country prefix and an
// e-mail address. Two records are the same contact when their `id` texts are equal; "" means
// the contact is not stored on the service.
//
// A new record (also one read from a reply, which starts from it) has `memberID` the
// logged-in member's id ("" when nobody is logged in), `countryCode` "+86" and "" in every
// other text. `isSelected` is the tick of the contact picker, never sent.
#include "core/ZqvBaseModel.h"

class ContactModel : public ZqvBaseModel {
    QV_FIELDS(ContactModel,
              (Text, id),
              (Text, memberID),
              (Text, msurname),  // the full name as one text
              (Text, mmobile),
              (Text, memail),
              (Text, countryCode, "+86"),
              (Flag, isSelected, false))

public:
    ContactModel();
};
