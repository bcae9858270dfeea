#pragma once
// PCMDownloadViewController: "会员数/下载量", the service's page of the member and download
// figures for administrators: the main service host + "share/memberCount?memberId=<the member>".
#include <string>

#include "personal/ProgressWebPage.h"

class PCMDownloadViewController : public ProgressWebPage {
public:
    static constexpr const char* kTitle = "会员数/下载量";
    PCMDownloadViewController();
    std::string typeName() const override { return "PCMDownloadViewController"; }
};
