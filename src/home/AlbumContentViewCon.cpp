#include "home/AlbumContentViewCon.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/LoginStateFlows.h"
#include "core/OpenUrlHandling.h"
#include "core/SharedSelf.h"
#include "home/BackgroundImageList.h"
#include "home/PCMNWE+Home.h"
#include "home/RYArchive.h"
#include "home/RYPhotoCollectionViewCell.h"
#include "home/RYPhotoModel.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Window.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/ProgressOverlayPCM.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr long kAddTileBackgroundTag = 1000;
const pf::Color kPickerGrey = pf::Color::rgb255(220, 220, 220);

std::shared_ptr<RYPhotoModel> builtInRecord(const char* name, bool inUse) {
    auto record = std::make_shared<RYPhotoModel>();
    record->bigBgUrl = record->smallBgUrl = name;
    record->type = RYPhotoModel::kBuiltIn;
    record->isAtLocal = true;
    record->isCurrentBg = inUse;
    record->setSmallBgImage(pf::Image::named(name));
    record->setBigBgImage(pf::Image::named(name));
    return record;
}

// The first record of the list with that address, or the end.
AlbumContentViewCon::PhotoList::iterator findAddress(AlbumContentViewCon::PhotoList& list, const std::string& url) {
    return std::find_if(list.begin(), list.end(), [&](const auto& r) { return r && r->bigBgUrl == url; });
}

void postBackgroundChanged(const std::shared_ptr<pf::ViewController>& screen) {
    pf::NotificationCenter::defaultCenter().post(LoginStateFlows::kChangeHomeBgNotification, screen);
}

// The service's pictures of an accepted reply, as records not yet on the device (off the main
// thread: reads the reply's `data` only).
AlbumContentViewCon::PhotoList offeredPictures(ReplyData& data) {
    AlbumContentViewCon::PhotoList offered;
    const pf::Value& value = data.value();
    if (!value.isDict()) return offered;
    auto list = BackgroundImageList::fromDictionary(value);
    if (!list) return offered;
    offered.reserve(list->systemBgImgList.size());
    for (const auto& entry : list->systemBgImgList) {
        auto record = std::make_shared<RYPhotoModel>();
        record->bigBgUrl = entry->imgUrl;
        record->smallBgUrl = entry->thumbUrl;
        record->type = RYPhotoModel::kService;
        offered.push_back(std::move(record));
    }
    return offered;
}

// The address's last path component without its extension.
std::string startupPictureName(const std::string& url) {
    std::string name = OpenUrlHandling::lastComponent(url);
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
    return name;
}

}  // namespace

// ---- Set-up

void AlbumContentViewCon::viewDidLoad() {
    BaseViewController::viewDidLoad();
    // Laid out below the navigation bar.
    edgesForExtendedLayout = pf::RectEdge::None;
    view()->accessibilityIdentifier = typeName();
    view()->backgroundColor = kPickerGrey;
    setTitle(kTitle);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, true);
    auto switcher = AlbumTitleSwitchBtnView::create();
    switcher->setLeftBtnImageWithNormal(kDeleteImage, kDeleteImage);
    switcher->setRightBtnImageWithNormal(kConfirmImage, kConfirmImage);
    switcher->setDelegate(std::weak_ptr<AlbumTitleSwitchBtnViewDelegate>(sharedSelf(this)));
    navigationItem()->setRightBarButtonItem(pf::BarButtonItem::withCustomView(switcher));
    buildGrid();
    loadAllLocalPhotoData();
    requestServiceList();
}

void AlbumContentViewCon::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

void AlbumContentViewCon::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    if (auto key = pf::Window::keyWindow()) ViewLoading::endLoading(key);
}

void AlbumContentViewCon::backHome() {
    if (auto nav = navigationController()) nav->popViewController(false);
}

void AlbumContentViewCon::buildGrid() {
    const double W = DisplayHelpers::screenWidth();
    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    layout->minimumLineSpacing = 5;
    layout->minimumInteritemSpacing = 0;
    // Three pictures a line, each three wide by four high.
    const double itemWidth = (W - 50) / 3;
    layout->itemSize = {itemWidth, itemWidth / 0.75};
    collection_ = std::make_shared<pf::CollectionView>(pf::Rect(15, 8, W - 30, view()->bounds().height() - 76), layout);
    collection_->backgroundColor = kPickerGrey;
    collection_->bounces = true;
    collection_->allowsSelection = true;
    collection_->pagingEnabled = false;
    collection_->showsVerticalScrollIndicator = false;
    collection_->registerClass<RYPhotoCollectionViewCell>(RYPhotoCollectionViewCell::kIdentifier);
    collection_->registerClass(kAddCellIdentifier, [] {
        auto cell = std::make_shared<pf::CollectionViewCell>();
        auto white = std::make_shared<pf::View>();
        white->tag = kAddTileBackgroundTag;
        white->backgroundColor = pf::Color::white();
        cell->contentView()->addSubview(white);
        auto add = std::make_shared<pf::Button>();
        add->setBackgroundImage(pf::Image::named(RYArchive::kAddTile), pf::ControlState::Normal);
        add->userInteractionEnabled = false;
        add->accessibilityIdentifier = RYArchive::kAddTile;
        white->addSubview(add);
        return cell;
    });
    auto self = sharedSelf(this);
    collection_->setDataSource(self);
    collection_->setDelegate(self);
    view()->addSubview(collection_);
}

// ---- The lists

void AlbumContentViewCon::loadAllLocalPhotoData() {
    photoSystemData_ = RYArchive::readAtArchiverWithFileName(RYArchive::kSystemList).value_or(PhotoList{});
    if (photoSystemData_.empty()) {
        photoSystemData_ = {builtInRecord(RYArchive::kAddTile, false), builtInRecord(RYArchive::kDefaultBackground, true)};
        RYArchive::saveAtArchiver(photoSystemData_, RYArchive::kSystemList);
    }
    photoNetWorkLocalData_ = RYArchive::readAtArchiverWithFileName(RYArchive::kNetworkList).value_or(PhotoList{});
    photoMySelfData_ = RYArchive::readAtArchiverWithFileName(RYArchive::kMySelfList).value_or(PhotoList{});
    photoAllData_ = photoSystemData_;
    photoAllData_.insert(photoAllData_.end(), photoNetWorkLocalData_.begin(), photoNetWorkLocalData_.end());
    photoAllData_.insert(photoAllData_.end(), photoMySelfData_.begin(), photoMySelfData_.end());
    // The picture in use, as the archives say (built-in, service, own lists in that order).
    previousBgViewModel_.reset();
    if (auto current = RYArchive::getCurrentModalFromArchive()) {
        auto it = findAddress(photoAllData_, current->bigBgUrl);
        if (it != photoAllData_.end()) previousBgViewModel_ = *it;
    }
    if (collection_) collection_->reloadData();
}

bool AlbumContentViewCon::readIsHaveSelectBg() { return pf::UserDefaults::standard().boolForKey(kHaveSelectBgKey); }

AlbumContentViewCon::PhotoList& AlbumContentViewCon::listOfType(uint64_t type) {
    if (type == RYPhotoModel::kBuiltIn) return photoSystemData_;
    if (type == RYPhotoModel::kService) return photoNetWorkLocalData_;
    return photoMySelfData_;
}

std::string AlbumContentViewCon::archiveOfType(uint64_t type) {
    if (type == RYPhotoModel::kBuiltIn) return RYArchive::kSystemList;
    if (type == RYPhotoModel::kService) return RYArchive::kNetworkList;
    return RYArchive::kMySelfList;
}

void AlbumContentViewCon::changeCurrentCacheAndSave(const std::shared_ptr<RYPhotoModel>& record) {
    if (!record) return;
    PhotoList& list = listOfType(record->type);
    auto it = findAddress(list, record->bigBgUrl);
    if (it != list.end()) *it = record;
    RYArchive::saveAtArchiver(list, archiveOfType(record->type));
    for (auto& r : photoAllData_) {
        if (r && r->bigBgUrl == record->bigBgUrl) r = record;
    }
}

void AlbumContentViewCon::insertImageAsCurrentImage(const std::shared_ptr<RYPhotoModel>& record) {
    if (!record) return;
    auto current = RYArchive::getCurrentModalFromArchive();
    if (current) current->isCurrentBg = false;
    record->isCurrentBg = true;
    changeCurrentCacheAndSave(current);
    photoSystemData_.insert(photoSystemData_.begin() + long(std::min<size_t>(1, photoSystemData_.size())), record);
    RYArchive::saveAtArchiver(photoSystemData_, RYArchive::kSystemList);
}

void AlbumContentViewCon::getHomeBgimageWithUrl(const std::string& url) {
    const std::string name = startupPictureName(url);
    if (name.empty()) return;
    auto picker = std::make_shared<AlbumContentViewCon>();
    picker->loadAllLocalPhotoData();
    const auto& builtIn = picker->photoSystemData_;
    if (builtIn.size() > 1 && builtIn[1]->bigBgUrl == name) return;
    pf::ImageLoader::shared().loadImage(url, {}, [picker, name](const pf::ImageLoadResult& result) {
        if (!result.image) return;
        auto record = std::make_shared<RYPhotoModel>();
        record->bigBgUrl = record->smallBgUrl = name;
        record->type = RYPhotoModel::kBuiltIn;
        record->isAtLocal = true;
        record->setSmallBgImage(result.image);
        record->setBigBgImage(result.image);
        // The former start-up picture (index 1, unless that is the default picture) gives way.
        auto& list = picker->photoSystemData_;
        bool formerInUse = false;
        if (list.size() > 2 && list[1]->bigBgUrl != RYArchive::kDefaultBackground) {
            formerInUse = list[1]->isCurrentBg;
            list.erase(list.begin() + 1);
        }
        if (!readIsHaveSelectBg() || formerInUse) {
            picker->insertImageAsCurrentImage(record);
            postBackgroundChanged(picker);
        } else {
            list.insert(list.begin() + long(std::min<size_t>(1, list.size())), record);
            RYArchive::saveAtArchiver(list, RYArchive::kSystemList);
        }
    });
}

// ---- The service's list

void AlbumContentViewCon::requestServiceList() {
    auto key = pf::Window::keyWindow();
    if (key) ViewLoading::beginLoading(key);
    std::weak_ptr<AlbumContentViewCon> weak = sharedSelf(this);
    std::weak_ptr<pf::Window> weakKey = key;
    // The service's records are made off the main thread; the main thread only merges them.
    auto mapper = ZqvNetAPIClient::mapping<PhotoList>(&offeredPictures);
    requests().add(PCMNWE::searchBackgroundImgs(GlobalUtils::getMemberId(), isTask, std::move(mapper),
                                                [weak, weakKey](const ServiceReply& reply) {
        if (auto window = weakKey.lock()) ViewLoading::endLoading(window);
        auto s = weak.lock();
        if (!s || !reply.accepted()) return;
        static const PhotoList kNone;
        const PhotoList* offered = reply.mappedAs<PhotoList>();
        s->mergeServiceList(offered ? *offered : kNone);
    }));
}

void AlbumContentViewCon::mergeServiceList(const PhotoList& offered) {
    // Each address's downloaded record: the first of the list, as a search from its start finds.
    std::unordered_map<std::string_view, const std::shared_ptr<RYPhotoModel>*> downloaded;
    downloaded.reserve(photoNetWorkLocalData_.size());
    for (const auto& r : photoNetWorkLocalData_) {
        if (r) downloaded.try_emplace(r->bigBgUrl, &r);
    }
    photoServerData_.clear();
    photoServerData_.reserve(offered.size());
    for (const auto& record : offered) {
        auto it = downloaded.find(record->bigBgUrl);
        photoServerData_.push_back(it != downloaded.end() ? *it->second : record);
    }
    if (photoServerData_.empty()) return;
    std::unordered_set<const RYPhotoModel*> onDevice;
    onDevice.reserve(photoNetWorkLocalData_.size());
    for (const auto& r : photoNetWorkLocalData_) onDevice.insert(r.get());
    std::erase_if(photoAllData_, [&onDevice](const auto& r) { return onDevice.contains(r.get()); });
    if (photoMySelfData_.empty()) {
        photoAllData_.insert(photoAllData_.end(), photoServerData_.begin(), photoServerData_.end());
    } else {
        photoAllData_.insert(photoAllData_.begin() + long(std::min(photoSystemData_.size(), photoAllData_.size())),
                             photoServerData_.begin(), photoServerData_.end());
    }
    collection_->reloadData();
}

// ---- Grid

long AlbumContentViewCon::numberOfItemsInSection(pf::CollectionView&, long) { return long(photoAllData_.size()); }

std::shared_ptr<pf::CollectionViewCell> AlbumContentViewCon::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                                    const pf::IndexPath& indexPath) {
    if (indexPath.row == 0) {
        auto cell = collectionView.dequeueReusableCell(kAddCellIdentifier, indexPath);
        const pf::Size size =
            std::static_pointer_cast<pf::CollectionViewFlowLayout>(collectionView.collectionViewLayout())->itemSize;
        if (auto white = cell->viewWithTag(kAddTileBackgroundTag)) {
            white->setFrame(pf::Rect(0, 0, size.width, size.height).insetBy(1, 1));
            if (!white->subviews().empty()) {
                white->subviews().front()->setFrame({(size.width - 2) / 2 - 20, (size.height - 2) / 2 - 20, 40, 40});
            }
        }
        return cell;
    }
    auto cell = std::static_pointer_cast<RYPhotoCollectionViewCell>(
        collectionView.dequeueReusableCell(RYPhotoCollectionViewCell::kIdentifier, indexPath));
    const auto& record = photoAllData_[size_t(indexPath.row)];
    cell->setPhotoSource(record);
    std::weak_ptr<AlbumContentViewCon> weak = sharedSelf(this);
    cell->sendimageModeloperator([weak](const std::shared_ptr<RYPhotoModel>& downloaded) {
        auto s = weak.lock();
        if (!s) return;
        s->photoNetWorkLocalData_.insert(s->photoNetWorkLocalData_.begin(), downloaded);
        RYArchive::saveAtArchiver(s->photoNetWorkLocalData_, RYArchive::kNetworkList);
    });
    if (record && record->isCurrentBg) {
        collectionView.selectItem(indexPath, false);
        oldSelectCell_ = cell;
        previousBgViewModel_ = record;
    }
    return cell;
}

void AlbumContentViewCon::didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) {
    if (indexPath.row == 0) {
        collectionView.deselectItem(indexPath, false);
        auto sheet = pf::ActionSheet::create("", std::weak_ptr<pf::ActionSheetDelegate>(sharedSelf(this)), "取消", "",
                                             {kLibraryTitle, kCameraTitle});
        sheet->showInView(view());
        return;
    }
    auto cell = std::dynamic_pointer_cast<RYPhotoCollectionViewCell>(collectionView.cellForItemAtIndexPath(indexPath));
    if (!cell) return;
    currentSelectCell_ = cell;
    if (auto old = oldSelectCell_.lock(); old && old != cell) old->setSelected(false);
    previousBgViewModel_ = photoAllData_[size_t(indexPath.row)];
    oldSelectCell_ = cell;
    cell->getBagImageFormNetWork();
}

// ---- Adding an own photo

void AlbumContentViewCon::clickedButtonAtIndex(pf::ActionSheet&, long index) {
    if (index == 0) {
        presentPicker(pf::ImagePickerSourceType::SavedPhotosAlbum);
    } else if (index == 1 && pf::ImagePickerController::isSourceTypeAvailable(pf::ImagePickerSourceType::Camera)) {
        presentPicker(pf::ImagePickerSourceType::Camera);
    }
}

void AlbumContentViewCon::presentPicker(pf::ImagePickerSourceType source) {
    auto picker = std::make_shared<pf::ImagePickerController>();
    picker->sourceType = source;
    picker->allowsEditing = true;
    auto self = sharedSelf(this);
    picker->pickerDelegate = std::weak_ptr<pf::ImagePickerControllerDelegate>(self);
    picker->delegate = std::weak_ptr<pf::NavigationControllerDelegate>(self);
    picker->navigationBar()->tintColor = pf::Color::rgb255(240, 60, 70);
    presentViewController(picker, true);
}

void AlbumContentViewCon::willShowViewController(pf::NavigationController&, pf::ViewController& vc, bool) {
    const auto& item = vc.navigationItem();
    for (const auto& bar : {item->leftBarButtonItem(), item->rightBarButtonItem()}) {
        if (!bar || (bar->title() != "取消" && bar->title() != pf::ImagePickerController::kCancelTitle)) continue;
        bar->setTitle("取消");
        bar->setTintColor(pf::Color::red());
        bar->setBackgroundImage(pf::Image::named(kPickerCancelImage));
    }
}

std::string AlbumContentViewCon::cameraPhotoName(const pf::Value& metadata) const {
    const std::string taken = metadata["{Exif}"]["DateTimeOriginal"].toString();
    auto used = [this](const std::string& name) {
        return std::any_of(photoMySelfData_.begin(), photoMySelfData_.end(),
                           [&](const auto& r) { return r && r->bigBgUrl == name; });
    };
    if (!taken.empty() && !used(taken)) return taken;
    for (long n = taken.empty() ? 1 : 2;; ++n) {
        std::string name = taken.empty() ? std::to_string(n) : taken + "-" + std::to_string(n);
        if (!used(name)) return name;
    }
}

void AlbumContentViewCon::didFinishPickingMediaWithInfo(pf::ImagePickerController& picker, const pf::PickedMedia& info) {
    addOwnPhoto(info);
    picker.dismissViewController(true);
}

void AlbumContentViewCon::imagePickerControllerDidCancel(pf::ImagePickerController& picker) {
    picker.dismissViewController(true);
}

void AlbumContentViewCon::addOwnPhoto(const pf::PickedMedia& info) {
    if (RYArchive::isHaveInArchiverWithModelUrl(info.referenceURL, RYArchive::kMySelfList)) {
        ProgressOverlayPCM::showError(kAlreadyThere);
        return;
    }
    auto record = std::make_shared<RYPhotoModel>();
    if (!info.referenceURL.empty()) {
        record->bigBgUrl = record->smallBgUrl = info.referenceURL;
    } else {
        record->bigBgUrl = cameraPhotoName(info.mediaMetadata);
        record->smallBgUrl = record->bigBgUrl + "2";
    }
    record->setBigBgImage(info.originalImage);
    record->setSmallBgImage(info.editedImage ? info.editedImage : info.originalImage);
    record->isCurrentBg = false;
    record->type = RYPhotoModel::kOwn;
    record->isAtLocal = true;
    photoMySelfData_.insert(photoMySelfData_.begin(), record);
    photoAllData_.push_back(record);
    collection_->reloadData();
    RYArchive::saveAtArchiver(photoMySelfData_, RYArchive::kMySelfList);
}

// ---- Delete and confirm

void AlbumContentViewCon::albumTitleSwitchWithLeftBtn(AlbumTitleSwitchBtnView&, pf::Button&) { enterDeleteMode(); }

void AlbumContentViewCon::albumTitleSwitchWithRightBtn(AlbumTitleSwitchBtnView&, pf::Button&) { enterSureMode(); }

void AlbumContentViewCon::enterDeleteMode() {
    const auto selected = previousBgViewModel_;
    if (!selected || selected->type == RYPhotoModel::kBuiltIn) {
        ProgressOverlayPCM::showError(kBuiltInRefusal);
        return;
    }
    if (selected->type == RYPhotoModel::kService && !selected->isAtLocal) return;
    std::weak_ptr<AlbumContentViewCon> weak = sharedSelf(this);
    showAlertViewWithTitle("提示", kDeleteQuestion, std::vector<std::string>{"确定"}, "取消", [weak, selected](long index) {
        auto s = weak.lock();
        if (s && index == 1) s->deletePicture(selected);
    });
}

void AlbumContentViewCon::deletePicture(const std::shared_ptr<RYPhotoModel>& record) {
    const std::string url = record->bigBgUrl;
    const bool wasInUse = record->isCurrentBg;
    record->deleteBigAndSmallImage();
    if (record->type == RYPhotoModel::kService) {
        RYArchive::deleteWithModelUrl(url, RYArchive::kNetworkList);
        if (auto it = findAddress(photoNetWorkLocalData_, url); it != photoNetWorkLocalData_.end()) {
            photoNetWorkLocalData_.erase(it);
        }
        for (auto* list : {&photoServerData_, &photoAllData_}) {
            for (auto& r : *list) {
                if (r->bigBgUrl == url) r->isAtLocal = false;
            }
        }
    } else {
        RYArchive::deleteWithModelUrl(url, RYArchive::kMySelfList);
        std::erase_if(photoAllData_, [&](const auto& r) { return r->bigBgUrl == url; });
        if (auto it = findAddress(photoMySelfData_, url); it != photoMySelfData_.end()) photoMySelfData_.erase(it);
    }
    if (wasInUse && photoSystemData_.size() > 1) {
        photoSystemData_[1]->isCurrentBg = true;
        for (auto& r : photoAllData_) {
            if (r->bigBgUrl == url) r->isCurrentBg = false;
        }
        previousBgViewModel_ = photoAllData_.size() > 1 ? photoAllData_[1] : nullptr;
        RYArchive::saveAtArchiver(photoSystemData_, RYArchive::kSystemList);
        postBackgroundChanged(sharedSelf(this));
    }
    collection_->reloadData();
}

void AlbumContentViewCon::enterSureMode() {
    const auto selected = previousBgViewModel_;
    auto current = RYArchive::getCurrentModalFromArchive();
    const std::string inUse = current ? current->bigBgUrl : std::string();
    if (selected && selected->bigBgUrl != inUse && selected->isAtLocal) {
        if (current) {
            current->isCurrentBg = false;
            changeCurrentCacheAndSave(current);
        }
        selected->isCurrentBg = true;
        changeCurrentCacheAndSave(selected);
        postBackgroundChanged(sharedSelf(this));
        ProgressOverlayPCM::showSuccess(kChanged);
        auto& defaults = pf::UserDefaults::standard();
        defaults.setBool(kHaveSelectBgKey, true);
        defaults.synchronize();
    }
    if (auto nav = navigationController()) nav->popViewController(false);
}
