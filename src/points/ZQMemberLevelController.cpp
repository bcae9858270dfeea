#include "points/ZQMemberLevelController.h"

#include "core/SharedSelf.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/vendor/ImageLoader.h"
#include "points/LevelCells.h"

namespace {

double screenW() { return pf::Screen::main().bounds().size.width; }
double avatarSide() { return 54 * screenW() / 320; }
// The rights area fills what the other rows leave of the screen.
double rightsHeight() {
    const double w = screenW();
    return pf::Screen::main().bounds().size.height - 176 - 27 * w / 320 - 100 * w / 375;
}

}  // namespace

ZQMemberLevelController::ZQMemberLevelController(std::string memberLevel, std::string costPrice)
    : memberLevel_(std::move(memberLevel)), costPrice_(std::move(costPrice)) {}

void ZQMemberLevelController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    setTitle(kTitle);
    const pf::Size screen = pf::Screen::main().bounds().size;
    tableView_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64), pf::TableViewStyle::Grouped);
    tableView_->backgroundColor = pf::Color::rgb255(251, 251, 251);
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->bounces = false;
    auto self = sharedSelf(this);
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    view()->addSubview(tableView_);
    contentHeaderView_ = std::make_shared<LevelContentHeaderView>(pf::Rect(0, 0, screen.width, rightsHeight()));
    contentHeaderView_->setMemberLevel(memberLevel_);
    contentHeaderView_->createTableView();
}

double ZQMemberLevelController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    return indexPath.section == 0 ? 100 * screenW() / 375 : 44;
}

double ZQMemberLevelController::heightForHeaderInSection(pf::TableView&, long section) {
    if (section == 0) return 12 + avatarSide() / 2;
    return section == 1 ? 0.01 : rightsHeight();
}

std::shared_ptr<pf::View> ZQMemberLevelController::viewForHeaderInSection(pf::TableView&, long section) {
    if (section == 2) return contentHeaderView_;
    if (section == 1) return std::make_shared<pf::View>(pf::Rect());
    // The avatar's lower half lies over the spending row.
    const double d = avatarSide();
    auto header = std::make_shared<pf::View>(pf::Rect(0, 0, screenW(), 12 + d / 2));
    header->backgroundColor = pf::Color::clear();
    auto icon = std::make_shared<pf::ImageView>(pf::Rect((screenW() - d) / 2, 12, d, d));
    icon->layer().cornerRadius = d / 2;
    icon->layer().masksToBounds = true;
    icon->accessibilityIdentifier = kAvatarId;
    pf::ImageLoader::shared().setImage(icon, pf::UserDefaults::standard().stringForKey("avatarUrl").value_or(""), "set_news");
    header->addSubview(icon);
    return header;
}

std::shared_ptr<pf::View> ZQMemberLevelController::viewForFooterInSection(pf::TableView&, long) {
    return std::make_shared<pf::View>(pf::Rect());
}

std::shared_ptr<pf::TableViewCell> ZQMemberLevelController::cellForRowAtIndexPath(pf::TableView&,
                                                                                 const pf::IndexPath& indexPath) {
    if (indexPath.section == 0) {
        auto cell = std::make_shared<LevelPriceCell>();
        cell->setCostPrice(costPrice_);
        return cell;
    }
    if (indexPath.section == 1) {
        auto cell = std::make_shared<LevelCurrentLevelCell>();
        cell->setCurrentLevel(memberLevel_);
        return cell;
    }
    return std::make_shared<LevelArrowCell>();
}
