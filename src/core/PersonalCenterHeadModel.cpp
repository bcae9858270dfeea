#include "core/PersonalCenterHeadModel.h"

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "platform/foundation/Strings.h"

namespace {

WallPhotoList& wallList(void* field) { return *static_cast<WallPhotoList*>(field); }
const WallPhotoList& wallList(const void* field) { return *static_cast<const WallPhotoList*>(field); }

pf::Value wallThumbnails(pf::Value list) {
    if (list.isNull()) return {};
    if (!list.isArray()) return list;
    pf::Value rewritten = pf::Value::makeArray();
    for (auto& entry : list.arr()) rewritten.push(WallPhotoList::thumbnailEntry(std::move(entry)));
    return rewritten;
}

}  // namespace

const ZqvFieldType WallPhotoList::qvFieldType{
    [](void* f, const pf::Value& v) { wallList(f) = WallPhotoList(wallThumbnails(v)); },
    [](void* f, pf::Value&& v) { wallList(f) = WallPhotoList(wallThumbnails(std::move(v))); },
    [](const void* f, bool complete) {
        const pf::Value& list = wallList(f);
        return list.isAbsent() ? zqv_detail::absent(complete) : list;
    },
    [](void* to, const void* from) { wallList(to) = wallList(from); },
};

pf::Value WallPhotoList::thumbnailEntry(pf::Value entry) {
    if (!entry.isDict()) return entry;
    const std::string address = entry["photoUrl"].isString() ? entry["photoUrl"].asString() : std::string();
    for (const char* extension : {".png", ".jpg", ".JPG"}) {
        if (pf::hasSuffix(address, extension)) {
            entry.set("photoUrl", pf::replaceAll(address, extension, std::string("_small") + extension));
            return entry;
        }
    }
    entry.remove("photoUrl");
    return entry;
}

std::string PersonalCenterHeadModel::sexText() const { return sex == "0" ? "男" : "女"; }

std::string PersonalCenterHeadModel::singleText() const {
    static const char* const kStates[] = {"单身", "找基友", "恋爱中", "已婚", "独身主义", "保密"};
    for (int i = 0; i < 6; ++i) {
        if (isSingle == std::to_string(i + 1)) return kStates[i];
    }
    return {};
}

std::string PersonalCenterHeadModel::ageText() const {
    if (age.empty()) return "保密";
    return age + "岁";
}

std::string PersonalCenterHeadModel::levelText() const {
    const long code = Amounts::leadingInteger(level);
    return pf::format("%ld", code % 1000);
}

std::string PersonalCenterHeadModel::dealMobileText() {
    dealMobile = mobile.empty() ? std::string() : DisplayHelpers::maskedMobile(mobile);
    return dealMobile;
}
