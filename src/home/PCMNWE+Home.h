#pragma once
// PCMNWE: the requests of the home pane, the home hub's channel pages, the background picker, the
// company card and the version check. Each posts to the main service base + path and hands the
// reply to the handler unchanged (the points balance, the draw details and the logout are the
// core's: core/PCMNWE+Payment.h, core/PCMNWE+DrawDetail.h, core/PCMNWE+MemberInfo.h).
#include <string>

#include "core/PCMNWE+Adverts.h"  // the banner list ("common/ad") and the recommendations
#include "core/PCMNWE+MemberInfo.h"  // the logout ("member/loginout"), which the settings post too
#include "core/PCMNWE.h"

namespace PCMNWE {

// "task/isTask" with no fields: the member's message badge; an accepted reply's `data` is the
// badge (TaskStateModel).
Request taskState(Handler handler);

// "common/queryUserAppVersion" {bi.av: the application's version, bi.dv: "IOS"}: the version
// check; the reply's fields beside `result` are the announcement and the version on offer
// (AppVersionModel).
Request queryUserAppVersion(const std::string& appVersion, Handler handler);

// "recommend/recommendList" with `fortype` ("3" the handpicked page); an accepted reply's `data`
// is the recommendation (SelectionModel).
Request recommendListWithFortype(const std::string& fortype, Handler handler);

// "backgroundImg/searchBackgroundImgs" with `memberId` and `isTask` (only when not empty); an
// accepted reply's `data` lists the service's pictures (BackgroundImageList).
Request searchBackgroundImgs(const std::string& memberId, const std::string& isTask, Handler handler);
// The same, with a mapper for an accepted reply (run off the main thread; may be empty).
Request searchBackgroundImgs(const std::string& memberId, const std::string& isTask, ZqvNetAPIClient::Mapper mapper,
                             Handler handler);

// "logos/logoList.action" with `typeCode` and `isTask` (only when not empty); an accepted reply's
// `data` is a list whose last element is the company's introduction (CompanyIntroModel).
Request logoListWithTypeCode(const std::string& typeCode, const std::string& isTask, Handler handler);

}  // namespace PCMNWE
