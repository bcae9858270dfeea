#include "community/companions/ZQCommentMessageModel.h"

#include "core/DisplayHelpers.h"

std::string ZQCommentMessageModel::createTime() const { return DisplayHelpers::relativeTime(createTime_); }

std::string ZQCommentMessageModel::shownName() const { return DisplayHelpers::memberDisplayName(name, mobile); }
