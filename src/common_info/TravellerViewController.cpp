#include "common_info/TravellerViewController.h"

#include <algorithm>

#include "common_info/PCMNWE+CommonInfo.h"
#include "core/booking/TravellerModel.h"
#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "widgets/ViewLoading.h"

namespace {

const pf::Color kPickerRed = pf::Color::rgb255(224, 0, 47);
const pf::Color kPickerGrey = pf::Color::rgb255(240, 240, 240);

}  // namespace

TravellerViewController::TravellerViewController() = default;

void TravellerViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    auto self = sharedSelf(this);
    const bool hotel = travelType == 2;
    const int step = DisplayHelpers::fontStepForScreen();
    setTitle(hotel ? kHotelTitle : kFlightTitle);
    auto done = pf::BarButtonItem::withTitle(kDoneTitle);
    done->tintColor = pf::Color::black();
    done->titleFont = pf::Font::system(14 + step);
    done->setTarget(self, &TravellerViewController::doneAction);
    navigationItem()->setRightBarButtonItem(done);

    auto root = view();
    const double w = root->bounds().width();
    tableView_ = std::make_shared<pf::TableView>(root->bounds(), pf::TableViewStyle::Plain);
    tableView_->backgroundColor = kPickerGrey;
    tableView_->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    tableView_->rowHeight = TravellerTableViewCell::kHeight;
    tableView_->registerClass(TravellerTableViewCell::kReuseIdentifier,
                              [] { return TravellerTableViewCell::create(TravellerTableViewCell::kReuseIdentifier); });

    addHeaderView_ = std::make_shared<pf::View>(pf::Rect{0, 0, w, 60});
    auto add = pf::Button::create();
    add->setFrame({10, 8, w - 20, 44});
    add->backgroundColor = pf::Color::white();
    add->layer().cornerRadius = 3;
    add->layer().borderWidth = 0.5;
    add->layer().borderColor = kPickerRed;
    add->setImage(pf::Image::named("plusImage"), pf::ControlState::Normal);
    add->setTitle(hotel ? kHotelAddTitle : kFlightAddTitle, pf::ControlState::Normal);
    add->setTitleColor(kPickerRed, pf::ControlState::Normal);
    add->titleLabel()->setFont(pf::Font::system(15));
    add->addTarget(self, &TravellerViewController::addAction, pf::ControlEvents::TouchUpInside);
    addHeaderView_->addSubview(add);
    tableView_->setTableHeaderView(addHeaderView_);

    if (hotel) {
        auto footer = std::make_shared<pf::View>(pf::Rect{0, 0, w, 50});
        auto note = std::make_shared<pf::Label>(pf::Rect{15, 5, w - 30, 40});
        note->numberOfLines = 0;
        note->setText(kHotelNote);
        note->setFont(pf::Font::system(11 + step));
        note->setTextColor(pf::Color::rgb255(153, 153, 153));
        footer->addSubview(note);
        tableView_->setTableFooterView(footer);
    }
    tableView_->setDataSource(self);
    tableView_->setDelegate(self);
    root->addSubview(tableView_);
}

void TravellerViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    loadTravellers();
}

void TravellerViewController::loadTravellers() {
    passengerArray_.clear();
    tableView_->reloadData();
    if (loading_) loading_->cancel();  // the newer load answers
    ViewLoading::beginLoading(view());
    std::weak_ptr<TravellerViewController> weak = weakSelf(this);
    loading_ = PCMNWE::searchTravelerWithMemberid(GlobalUtils::getMemberId(), "1", [weak](const ServiceReply& reply) {
        auto self = weak.lock();
        if (!self) return;
        ViewLoading::endLoading(self->view());
        if (reply.failed()) return;
        if (reply.accepted()) self->passengerArray_ = reply.records<TravellerModel>();
        self->tableView_->reloadData();
    });
    requests().add(loading_);
}

long TravellerViewController::numberOfRowsInSection(pf::TableView&, long) { return long(passengerArray_.size()); }

double TravellerViewController::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) {
    return TravellerTableViewCell::kHeight;
}

std::shared_ptr<pf::TableViewCell> TravellerViewController::cellForRowAtIndexPath(pf::TableView& table,
                                                                                  const pf::IndexPath& indexPath) {
    for (const auto& listed : passengerArray_) {
        for (const auto& chosen : selectedPassengerArray) {
            if (chosen && listed->isSameTraveller(*chosen)) listed->isSelected = true;
        }
    }
    auto cell = std::static_pointer_cast<TravellerTableViewCell>(
        table.dequeueReusableCell(TravellerTableViewCell::kReuseIdentifier, indexPath));
    cell->delegate = std::static_pointer_cast<TravellerTableViewCellDelegate>(sharedSelf(this));
    cell->travelType = travelType;
    if (travelType == 2) {
        cell->maxSelectedCount = maxSelectedNum;
        cell->selectedCount = long(selectedPassengerArray.size());
    }
    if (size_t(indexPath.row) < passengerArray_.size()) cell->setTravellerModel(passengerArray_[size_t(indexPath.row)]);
    return cell;
}

void TravellerViewController::didSelectRowAtIndexPath(pf::TableView& table, const pf::IndexPath& indexPath) {
    if (auto cell = std::dynamic_pointer_cast<TravellerTableViewCell>(table.cellForRowAtIndexPath(indexPath))) {
        cell->selectAction();
    }
}

void TravellerViewController::travellerTableViewCellDelegate(const std::shared_ptr<TravellerModel>& model,
                                                             bool isSelected) {
    if (!model) return;
    model->isSelected = isSelected;
    if (isSelected && travelType == 2) {
        selectedPassengerArray.push_back(model);
    } else if (!isSelected) {
        auto same = std::find_if(selectedPassengerArray.begin(), selectedPassengerArray.end(),
                                 [&](const auto& chosen) { return chosen && chosen->isSameTraveller(*model); });
        if (same != selectedPassengerArray.end()) selectedPassengerArray.erase(same);
    }
    auto listed = std::find_if(passengerArray_.begin(), passengerArray_.end(),
                               [&](const auto& t) { return t->isSameTraveller(*model); });
    if (listed != passengerArray_.end()) *listed = model;
    tableView_->reloadData();
}

void TravellerViewController::travellerTableViewCellGoToAdd(TravellerTableViewCell&,
                                                            const std::shared_ptr<TravellerModel>& model) {
    auto form = std::make_shared<AddTravellerViewController>();
    form->isEdit = true;
    form->travellerModel = model;
    form->travellerSourceType = travellerSourceType;
    form->delegate = std::static_pointer_cast<AddTravellerViewControllerDelegate>(sharedSelf(this));
    if (auto nav = navigationController()) nav->pushViewController(form, true);
}

void TravellerViewController::addAction() {
    auto form = std::make_shared<AddTravellerViewController>();
    form->tentCertType = source;
    form->isEdit = false;
    form->isOrder = false;
    form->travelType = travelType;
    form->travellerSourceType = travellerSourceType;
    form->modeArrM = passengerArray_;
    form->delegate = std::static_pointer_cast<AddTravellerViewControllerDelegate>(sharedSelf(this));
    if (auto nav = navigationController()) nav->pushViewController(form, true);
}

void TravellerViewController::addTravellerViewControllerAddOrDeletedSuccess() {
    selectedPassengerArray.clear();
    loadTravellers();
}

void TravellerViewController::showAlert(const std::string& title, const std::string& message) {
    pf::AlertView::create(title, message, {}, "确定")->show();
}

void TravellerViewController::doneAction() {
    selectedPassengerArray.clear();
    for (const auto& t : passengerArray_) {
        if (t->isSelected) selectedPassengerArray.push_back(t);
    }
    const long count = long(selectedPassengerArray.size());
    if (count == 0) return showAlert("提示", travelType == 2 ? kChooseGuest : kChooseTraveller);
    if (travelType == 2) {
        if (count > maxSelectedNum) return showAlert("", TravellerTableViewCell::roomLimitMessage(maxSelectedNum));
    } else {
        if (count > kMaxPassengers) return showAlert("提示", kTooManyPassengers);
        if (!canSelectChild) {
            for (const auto& t : selectedPassengerArray) {
                if (!t->isAdult()) return showAlert("提示", kNoChildTickets);
            }
        }
    }
    auto keep = sharedSelf(this);
    if (auto d = delegate.lock()) d->travellerViewControllerDelegate(*this, selectedPassengerArray);
    if (onChosen) onChosen(selectedPassengerArray);
    if (auto nav = navigationController()) nav->popViewController(true);
}
