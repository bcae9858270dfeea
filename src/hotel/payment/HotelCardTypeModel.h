#pragma once
// HotelCardTypeModel: a card type (issuer) a hotel guarantee can use, as "hotelOfHte/getCardTypeList"
// lists them: its name, sent as the card type, and the issuer's logo shown over the guarantee form.
#include "core/ZqvBaseModel.h"

class HotelCardTypeModel : public ZqvBaseModel {
    QV_FIELDS(HotelCardTypeModel,
              (Text, cardName),
              (Text, biggerLogo))
};
