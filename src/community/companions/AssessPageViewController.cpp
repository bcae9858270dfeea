#include "community/companions/AssessPageViewController.h"

#include "community/MemberHomePage.h"
#include "community/companions/AssessText.h"
#include "community/companions/PCMNWE+MateApply.h"
#include "community/companions/PingJiaEndTableViewCell.h"
#include "community/companions/PingJiaTableViewCell.h"
#include "community/companions/PostAssessViewController.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr long kMineTag = 1001;
constexpr long kReceivedTag = 1002;
constexpr long kNoAppraisals = 25;
const pf::Color kAssessBackground = pf::Color::rgb255(243, 243, 243);

double assessTabHeight() { return DisplayHelpers::widthScale(45); }

// M(s) of the row heights: the text at 15 within W - 40, the avatar block and one line.
double assessBlock(const std::string& text) {
    const double w = DisplayHelpers::screenWidth();
    return AssessText::height(text, 15, w - 40) + 70 + AssessText::height("会", 15, w);
}

std::string assessName(const std::string& name, const std::string& mobile) {
    return DisplayHelpers::memberDisplayName(name, mobile);
}

}  // namespace

std::shared_ptr<AssessPageViewController> AssessPageViewController::create() {
    return std::make_shared<AssessPageViewController>();
}

void AssessPageViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    setTitle("评价");
    pf::Analytics::shared().event("meet_comment_list");
    view()->backgroundColor = kAssessBackground;
    isSel_ = true;
    addChangeBtns();
    const pf::Size screen = pf::Screen::main().bounds().size;
    const double b = assessTabHeight();
    assessTableView_ =
        std::make_shared<pf::TableView>(pf::Rect(0, b + 1, screen.width, screen.height - (b + 1) - 64));
    assessTableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    assessTableView_->backgroundColor = pf::Color::clear();
    assessTableView_->accessibilityIdentifier = "appraisals";
    auto self = sharedSelf(this);
    assessTableView_->setDataSource(self);
    assessTableView_->setDelegate(self);
    view()->addSubview(assessTableView_);
}

void AssessPageViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    loadSelectedTab();
}

void AssessPageViewController::addChangeBtns() {
    const double w = DisplayHelpers::screenWidth();
    const double b = assessTabHeight();
    auto bar = std::make_shared<pf::View>(pf::Rect(0, 0, w, b));
    bar->backgroundColor = pf::Color::white();
    view()->addSubview(bar);
    auto self = sharedSelf(this);
    auto tab = [&](const std::string& title, long tag, double x) {
        auto button = std::make_shared<pf::Button>(pf::Rect(x, 0, w / 2, b));
        button->backgroundColor = pf::Color::clear();
        button->setTitle(title, pf::ControlState::Normal);
        button->titleLabel()->setFont(pf::Font::system(18));
        button->setTitleColor(pf::Color::rgb255(102, 102, 102), pf::ControlState::Normal);
        button->setTitleColor(pf::Color::rgb255(253, 55, 96), pf::ControlState::Selected);
        button->tag = tag;
        button->addTarget(self, &AssessPageViewController::onType, pf::ControlEvents::TouchUpInside);
        bar->addSubview(button);
        return button;
    };
    traverBtn_ = tab("我要评价", kMineTag, 0);
    contactBtn_ = tab("获得评价", kReceivedTag, w / 2);
    traverBtn_->setSelected(true);
    auto line = std::make_shared<pf::View>(pf::Rect(0, b + 1, w, 1));
    line->backgroundColor = pf::Color::rgb255(202, 202, 202);
    view()->addSubview(line);
    bannarImageView_ = std::make_shared<pf::ImageView>(pf::Image::named("PCM_ORDER_BANNAER"));
    bannarImageView_->backgroundColor = pf::Color::rgb255(240, 60, 70);
    bannarImageView_->setFrame({0, b, w / 2, 2});
    view()->addSubview(bannarImageView_);
}

void AssessPageViewController::onType(pf::Button& button) {
    const bool mine = button.tag == kMineTag;
    if (mine == isSel_) return;
    moveBannerLabel(button.tag);
    pf::Analytics::shared().event(mine ? "meet_comment_list" : "get_meet_comment_list");
    isSel_ = mine;
    traverBtn_->setSelected(mine);
    contactBtn_->setSelected(!mine);
    loadSelectedTab();
}

void AssessPageViewController::moveBannerLabel(long tag) {
    const double x = DisplayHelpers::screenWidth() / 2 * double(tag - kMineTag);
    auto banner = bannarImageView_;
    pf::animate(0.25, [banner, x] {
        const pf::Rect f = banner->frame();
        banner->setFrame({x, f.minY(), f.width(), f.height()});
    });
}

void AssessPageViewController::loadSelectedTab() {
    if (isSel_) {
        resquestAssessData();
    } else {
        resquestGetAssessData();
    }
}

void AssessPageViewController::resquestAssessData() {
    ViewLoading::beginLoading(view());
    // The reply of a tab left meanwhile is dropped.
    if (tabRequest_) tabRequest_->cancel();
    const std::string me = GlobalUtils::getMemberId();
    std::weak_ptr<AssessPageViewController> weak = sharedSelf(this);
    tabRequest_ = requests().add(PCMNWE::myAppliantsAppraises(me, mateid_, me == membId_, [weak](const ServiceReply& reply) {
        if (auto s = weak.lock()) s->tabArrived(reply);
    }));
}

void AssessPageViewController::resquestGetAssessData() {
    ViewLoading::beginLoading(view());
    if (tabRequest_) tabRequest_->cancel();
    std::weak_ptr<AssessPageViewController> weak = sharedSelf(this);
    tabRequest_ = requests().add(PCMNWE::listAppraises(GlobalUtils::getMemberId(), mateid_, [weak](const ServiceReply& reply) {
        if (auto s = weak.lock()) s->tabArrived(reply);
    }));
}

void AssessPageViewController::tabArrived(const ServiceReply& reply) {
    ViewLoading::endLoading(view());
    if (reply.failed()) {
        if (!mine_.empty() || !received_.empty()) {
            mine_.clear();
            received_.clear();
            assessTableView_->reloadData();
        }
        std::weak_ptr<AssessPageViewController> weak = sharedSelf(this);
        ViewLoading::configBlankPage(view(), kNoAppraisals, false, true, [weak] {
            if (auto s = weak.lock()) s->loadSelectedTab();
        });
        return;
    }
    if (!reply.accepted()) return;
    mine_.clear();
    received_.clear();
    if (isSel_) {
        mine_ = reply.records<ZQAssessModel>();
    } else {
        received_ = reply.records<ZQAssessGetModel>();
    }
    const bool hasData = isSel_ ? !mine_.empty() : !received_.empty();
    ViewLoading::configBlankPage(view(), kNoAppraisals, hasData, false, nullptr);
    assessTableView_->reloadData();
}

long AssessPageViewController::numberOfSectionsInTableView(pf::TableView&) {
    return long(isSel_ ? mine_.size() : received_.size());
}

long AssessPageViewController::numberOfRowsInSection(pf::TableView&, long) { return 2; }

double AssessPageViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& indexPath) {
    if (indexPath.row == 1) return 10;
    const double w = DisplayHelpers::screenWidth();
    const size_t section = size_t(indexPath.section);
    if (!isSel_) {
        return double(long(double(long(assessBlock("会拍照"))) + AssessText::height(received_[section]->content, 15, w - 30) - 10));
    }
    const ZQAssessModel& r = *mine_[section];
    if (r.isAppraised == 1) {
        return double(long(double(long(assessBlock(r.applyContent))) + AssessText::height(r.appraiseContent, 14, w - 30))) + 5;
    }
    return double(long(double(long(AssessText::height(r.applyContent, 15, w - 50))) + assessBlock("会拍照")));
}

std::shared_ptr<pf::TableViewCell> AssessPageViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                 const pf::IndexPath& indexPath) {
    if (indexPath.row == 1) {
        auto cell = tableView.dequeueReusableCell("grey");
        if (!cell) {
            cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "grey");
            cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
            cell->backgroundColor = kAssessBackground;
        }
        return cell;
    }
    std::weak_ptr<AssessPageViewController> weak = sharedSelf(this);
    const size_t section = size_t(indexPath.section);
    auto openPage = [weak](const std::string& memberId) {
        return [weak, memberId] {
            if (auto s = weak.lock()) s->pushToPersonPage(memberId);
        };
    };
    if (!isSel_) {
        const ZQAssessGetModel& g = *received_[section];
        auto cell = PingJiaEndTableViewCell::cellWithTableView(tableView);
        cell->setMember(g.headUrl, assessName(g.name, g.mobile), long(g.age), AssessText::dealDateWithString(g.createTime),
                        "会拍照，会跳舞");
        cell->contentLabel->hidden = true;
        cell->setSexImage(g.sex);
        cell->goodAssessLabel->setAttributedText(AssessText::assTitleWithType(long(g.score)));
        cell->goodAssessContent->setText(g.content);
        cell->iconClick = openPage(g.memberId);
        return cell;
    }
    auto record = mine_[section];
    const ZQAssessModel& r = *record;
    const std::string time = AssessText::dealDateWithString(r.createTime);
    if (r.isAppraised == 1) {
        auto cell = PingJiaEndTableViewCell::cellWithTableView(tableView);
        cell->setMember(r.headUrl, assessName(r.name, r.mobile), long(r.age), time, r.applyContent);
        cell->contentLabel->hidden = false;
        cell->setSexImage(r.sex);
        cell->goodAssessLabel->setAttributedText(AssessText::assTitleWithType(long(r.appraiseScore)));
        cell->goodAssessContent->setText(r.appraiseContent);
        cell->iconClick = openPage(r.memberId);
        return cell;
    }
    auto cell = PingJiaTableViewCell::cellWithTableView(tableView);
    cell->setMember(r.headUrl, assessName(r.name, r.mobile), long(r.age), time, r.applyContent);
    cell->setSexImage(r.sex);
    cell->iconClick = openPage(r.memberId);
    std::weak_ptr<ZQAssessModel> weakRecord = record;
    cell->myassClick = [weak, weakRecord] {
        auto s = weak.lock();
        auto r = weakRecord.lock();
        if (s && r) s->pushAssessForm(*r);
    };
    cell->defClick = [weak, weakRecord] {
        auto s = weak.lock();
        auto r = weakRecord.lock();
        if (s && r) s->PostSystemAssessData(*r);
    };
    return cell;
}

void AssessPageViewController::pushAssessForm(const ZQAssessModel& model) {
    auto form = PostAssessViewController::create();
    form->setMateid(pf::format("%ld", long(model.mateId)));
    form->setBMemberId(model.memberId);
    if (auto nav = navigationController()) nav->pushViewController(form, true);
}

void AssessPageViewController::PostSystemAssessData(const ZQAssessModel& model) {
    pf::Analytics::shared().event("submit_good_meet_comment");
    std::weak_ptr<AssessPageViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::createAppraise(GlobalUtils::getMemberId(), pf::format("%ld", long(model.mateId)),
                                          model.memberId, 1, "系统默认好评", [weak](const ServiceReply& reply) {
                                              auto s = weak.lock();
                                              if (!s) return;
                                              if (reply.failed()) ViewLoading::endLoading(s->view());
                                              if (reply.accepted() && s->isSel_) s->resquestAssessData();
                                          }));
}

void AssessPageViewController::pushToPersonPage(const std::string& memberId) {
    if (auto page = memberHomePage(memberId)) {
        if (auto nav = navigationController()) nav->pushViewController(page, true);
    }
}
