#include "messages/MessageModel.h"

std::string MessageModel::day() const { return lastMsgTime.substr(0, lastMsgTime.find(' ')); }
