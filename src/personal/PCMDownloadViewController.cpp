#include "personal/PCMDownloadViewController.h"

#include "core/AppSettings.h"
#include "core/GlobalUtils+Member.h"

PCMDownloadViewController::PCMDownloadViewController()
    : ProgressWebPage(kTitle, AppSettings::shared().mainHost() + "share/memberCount?memberId=" +
                                  GlobalUtils::getMemberId()) {}
