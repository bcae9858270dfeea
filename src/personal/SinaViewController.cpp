#include "personal/SinaViewController.h"

#include "core/AppSettings.h"

SinaViewController::SinaViewController() : ProgressWebPage(kTitle, AppSettings::shared().officialWeiboPage()) {}
