#pragma once
// NotificationPersonalModel: one personal notice (its text, title, sender's name and rank, and
// its type), kept for the row that would show it.
#include <cstdint>

#include "core/ZqvBaseModel.h"

class NotificationPersonalModel : public ZqvBaseModel {
    QV_FIELDS(NotificationPersonalModel,
              (Text, content),
              (Text, title),
              (Text, name),
              (Text, rank),
              (int32_t, type))
};
