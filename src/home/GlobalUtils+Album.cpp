#include "home/GlobalUtils+Album.h"

#include "core/AlbumModel.h"
#include "core/GlobalUtils+Member.h"
#include "core/QorvaneDatabase.h"
#include "home/BackgroundImageList.h"
#include "home/PCMNWE+Home.h"
#include "platform/foundation/FileManager.h"

namespace GlobalUtils {

std::string albumPictureName(const std::string& address) {
    std::string name = pf::FileManager::lastPathComponent(address.substr(0, address.find_first_of("?#")));
    const std::string extension = pf::FileManager::pathExtension(name);
    if (!extension.empty()) name.resize(name.size() - extension.size() - 1);
    return name;
}

std::shared_ptr<ServiceRequest> saveAndrequestBgAblum() {
    return PCMNWE::searchBackgroundImgs(GlobalUtils::getMemberId(), "", [](const ServiceReply& reply) {
        if (!reply.accepted()) return;
        std::vector<std::shared_ptr<AlbumModel>> albums;
        if (auto list = reply.record<BackgroundImageList>()) {
            for (const auto& picture : list->systemBgImgList) {
                albums.push_back(AlbumModel::make(albumPictureName(picture->imgUrl), "0"));
            }
        }
        QorvaneDatabase::sharedInstance()->addAlbums(albums);
    });
}

}  // namespace GlobalUtils
