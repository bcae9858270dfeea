#pragma once
// TaskStateModel: the member's message badge ("task/isTask" data): how many messages wait
// (`total`), whether a push is waiting to be read ("T"), and how many pushed messages were read.
#include "core/ZqvBaseModel.h"

class TaskStateModel : public ZqvBaseModel {
    QV_FIELDS(TaskStateModel,
              (Text, total),
              (Text, isPushed),
              (Text, readPushCount))
};
