#include "community/companions/SignUpListViewController.h"

#include "community/MemberHomePage.h"
#include "community/companions/PCMNWE+MateApply.h"
#include "community/companions/SignUpListTableViewCell.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/Application.h"
#include "platform/controllers/Device.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Window.h"
#include "platform/vendor/Analytics.h"
#include "widgets/ViewLoading.h"

namespace {

constexpr long kNoApplicants = 27;
const pf::Color kCallGrey = pf::Color::rgb255(76, 76, 76);
const pf::Color kCallLine = pf::Color::rgb255(217, 217, 217);

std::shared_ptr<pf::View> callSheetLine(const pf::Rect& frame) {
    auto line = std::make_shared<pf::View>(frame);
    line->backgroundColor = kCallLine;
    return line;
}

std::shared_ptr<pf::Button> callSheetButton(const pf::Rect& frame, const std::string& title) {
    auto button = std::make_shared<pf::Button>(frame);
    button->setTitle(title, pf::ControlState::Normal);
    button->setTitleColor(kCallGrey, pf::ControlState::Normal);
    return button;
}

// What "tel://" is followed by: the number's digits, a leading "+" kept; "" without a digit.
std::string dialledNumber(const std::string& number) {
    std::string digits;
    for (char c : number) {
        if (c >= '0' && c <= '9') digits += c;
    }
    if (digits.empty()) return digits;
    const size_t first = number.find_first_not_of(' ');
    return first != std::string::npos && number[first] == '+' ? "+" + digits : digits;
}

}  // namespace

std::shared_ptr<SignUpListViewController> SignUpListViewController::create() {
    return std::make_shared<SignUpListViewController>();
}

void SignUpListViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->accessibilityIdentifier = typeName();
    edgesForExtendedLayout = pf::RectEdge::None;
    const pf::Size screen = pf::Screen::main().bounds().size;
    tableview_ = std::make_shared<pf::TableView>(pf::Rect(0, 0, screen.width, screen.height - 64));
    tableview_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableview_->backgroundColor = pf::Color::rgb255(243, 243, 243);
    tableview_->accessibilityIdentifier = "applicants";
    auto self = sharedSelf(this);
    tableview_->setDataSource(self);
    tableview_->setDelegate(self);
    view()->addSubview(tableview_);
    resquestinitData();
}

void SignUpListViewController::resquestinitData() {
    ViewLoading::beginLoading(view());
    std::weak_ptr<SignUpListViewController> weak = sharedSelf(this);
    requests().add(PCMNWE::listApplicants(mateId_, [weak](const ServiceReply& reply) {
        auto s = weak.lock();
        if (!s) return;
        ViewLoading::endLoading(s->view());
        if (reply.failed()) {
            if (!s->dataArray_.empty()) {
                s->dataArray_.clear();
                s->tableview_->reloadData();
            }
            ViewLoading::configBlankPage(s->view(), kNoApplicants, false, true, [weak] {
                if (auto s = weak.lock()) s->resquestinitData();
            });
            return;
        }
        if (!reply.accepted()) return;
        auto page = reply.record<ZQApplicantListModel>();
        if (!page) page = std::make_shared<ZQApplicantListModel>();
        s->setTitleStringWithStartTime(page->startTime, page->fromCity);
        s->dataArray_ = std::move(page->applicants);
        ViewLoading::configBlankPage(s->tableview_, kNoApplicants, !s->dataArray_.empty(), false, nullptr);
        s->tableview_->reloadData();
    }));
}

void SignUpListViewController::setTitleStringWithStartTime(const std::string& startTime, const std::string& fromCity) {
    pf::DateFormatter reader("yyyy-MM-dd HH:mm");
    reader.setLocale("en_US");
    const auto date = reader.dateFromString(startTime);
    const std::string day = date ? pf::DateFormatter::format(*date, "MM月dd日") : std::string();
    setTitle("报名#" + fromCity + " " + day + "求约伴#");
}

long SignUpListViewController::numberOfRowsInSection(pf::TableView&, long) { return long(dataArray_.size()); }

double SignUpListViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return SignUpListTableViewCell::rowHeight();
}

std::shared_ptr<pf::TableViewCell> SignUpListViewController::cellForRowAtIndexPath(pf::TableView& tableView,
                                                                                 const pf::IndexPath& indexPath) {
    auto cell = SignUpListTableViewCell::cellWithTableView(tableView);
    const size_t row = size_t(indexPath.row);
    const auto& applicant = *dataArray_[row];
    cell->setApplicant(applicant);
    std::weak_ptr<SignUpListViewController> weak = sharedSelf(this);
    cell->iconClick = [weak, memberId = applicant.memberId] {
        auto s = weak.lock();
        if (!s) return;
        if (auto page = memberHomePage(memberId)) {
            if (auto nav = s->navigationController()) nav->pushViewController(page, true);
        }
    };
    cell->agreeButtonClick = [weak, row] {
        if (auto s = weak.lock()) s->confirmDecision(row, true);
    };
    cell->refuseButtonClick = [weak, row] {
        if (auto s = weak.lock()) s->confirmDecision(row, false);
    };
    cell->telephoneButtonClick = [weak](const std::string& phone) {
        if (auto s = weak.lock()) s->addCoverViewWithPhone(phone);
    };
    return cell;
}

void SignUpListViewController::confirmDecision(size_t row, bool agree) {
    std::weak_ptr<SignUpListViewController> weak = sharedSelf(this);
    showAlertViewWithTitle("提示", agree ? "您确定同意吗？" : "您确定要拒绝吗？", "取消", {agree ? "同意" : "确认"},
                           [weak, row, agree](long button) {
                               if (auto s = weak.lock(); s && button == 0) s->postDecision(row, agree);
                           });
}

void SignUpListViewController::postDecision(size_t row, bool agree) {
    if (row >= dataArray_.size()) return;
    const std::string applyId = pf::format("%ld", long(dataArray_[row]->applyId));
    std::weak_ptr<SignUpListViewController> weak = sharedSelf(this);
    auto decided = [weak](const ServiceReply& reply) {
        if (auto s = weak.lock(); s && reply.accepted()) s->resquestinitData();
    };
    if (agree) {
        pf::Analytics::shared().event("agree_meet");
        requests().add(PCMNWE::agreeApplicant(applyId, decided));
    } else {
        requests().add(PCMNWE::refuseApplicant(applyId, decided));
    }
}

bool SignUpListViewController::isPhone() {
    const std::string& model = pf::Device::current().model;
    return pf::contains(model, "iPhone") && !pf::contains(model, "Simulator");
}

void SignUpListViewController::addCoverViewWithPhone(const std::string& phone) {
    if (cover_.lock()) return;
    auto window = pf::Window::keyWindow();
    if (!window) return;
    phoneNumber_ = phone;
    const pf::Rect bounds = window->bounds();
    auto self = sharedSelf(this);
    std::weak_ptr<SignUpListViewController> weak = self;

    auto cover = std::make_shared<pf::View>(bounds);
    cover->backgroundColor = kCallGrey;
    cover->alpha = 0.8;
    cover->accessibilityLabel = "关闭";
    cover->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto s = weak.lock()) s->removeCoverView();
    }));
    window->addSubview(cover);
    cover_ = cover;

    const double width = DisplayHelpers::screenWidth() - 120;
    auto sheet = std::make_shared<pf::View>(pf::Rect(60, (bounds.height() - 115) / 2, width, 115));
    sheet->backgroundColor = pf::Color::white();
    sheet->layer().cornerRadius = 8;
    sheet->clipsToBounds = true;
    auto number = callSheetButton({0, 0, width, 57}, phone);
    number->setImage(pf::Image::named("telephone"), pf::ControlState::Normal);
    number->imageEdgeInsets = pf::EdgeInsets{0, 0, 0, 10};
    sheet->addSubview(number);
    sheet->addSubview(callSheetLine({0, 57, width, 1}));
    auto cancel = callSheetButton({0, 58, width / 2, 57}, "取消");
    cancel->addTarget(self, &SignUpListViewController::removeCoverView, pf::ControlEvents::TouchUpInside);
    sheet->addSubview(cancel);
    sheet->addSubview(callSheetLine({width / 2, 58, 1, 57}));
    auto call = callSheetButton({width / 2 + 1, 58, width / 2 - 1, 57}, "拨打");
    call->addTarget(self, &SignUpListViewController::telephoneClick, pf::ControlEvents::TouchUpInside);
    sheet->addSubview(call);
    window->addSubview(sheet);
    buttonView_ = sheet;
}

void SignUpListViewController::telephoneClick() {
    removeCoverView();
    if (!isPhone()) {
        pf::AlertView::create("提示", "您的设备不支持电话功能", {}, "确定")->show();
        return;
    }
    // Only the number's digits go to the dialler; a number without any is not dialled.
    const std::string dialled = dialledNumber(phoneNumber_);
    if (!dialled.empty()) pf::Application::shared().openURL("tel://" + dialled);
}

void SignUpListViewController::removeCoverView() {
    if (auto sheet = buttonView_.lock()) sheet->removeFromSuperview();
    if (auto cover = cover_.lock()) cover->removeFromSuperview();
    buttonView_.reset();
    cover_.reset();
}
