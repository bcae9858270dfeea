#pragma once
// ZQCommentMessageModel: one comment of a travel-companion post ("tripmate/listComments", and the
// `comments` a post's detail comes with). createTime() is the display time of the stored
// "yyyy-MM-dd HH:mm:ss" (createTime_): "刚刚" within a minute, "%ld分钟前" within the hour,
// "%ld小时前" earlier today, else "yyyy-MM-dd"; "" when it does not read. shownName() is the name,
// or the mobile number with "****" over its 4th to 7th characters when the name is empty.
#include <string>

#include "core/ZqvBaseModel.h"

class ZQCommentMessageModel : public ZqvBaseModel {
    QV_FIELDS(ZQCommentMessageModel,
              (Int, commentId),
              (Text, memberId),
              (Text, name),
              (Text, mobile),
              (Text, headUrl),
              (Text, content),
              (Text, createTime_),
              (Text, replyName))

public:
    std::string createTime() const;
    std::string shownName() const;
};
