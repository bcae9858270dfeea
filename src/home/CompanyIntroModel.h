#pragma once
// CompanyIntroModel: the introduction of one group company as "logos/logoList.action" returns it
// (the last element of its `data` list): a text and up to three picture addresses. The company
// card shows the pictures (and keeps the company entry's own description); the discover page
// shows `remark`, indented by four spaces. Every field is text; a missing key leaves it empty.
#include "core/ZqvBaseModel.h"

class CompanyIntroModel : public ZqvBaseModel {
    QV_FIELDS(CompanyIntroModel,
              (Text, introDesc),
              (Text, remark),
              (Text, pic1),
              (Text, pic2),
              (Text, pic3))
};
