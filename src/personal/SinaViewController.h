#pragma once
// SinaViewController: "新浪微博", the product's official Weibo page (the deployment setting
// "officialWeiboPage").
#include <string>

#include "personal/ProgressWebPage.h"

class SinaViewController : public ProgressWebPage {
public:
    static constexpr const char* kTitle = "新浪微博";
    SinaViewController();
    std::string typeName() const override { return "SinaViewController"; }
};
