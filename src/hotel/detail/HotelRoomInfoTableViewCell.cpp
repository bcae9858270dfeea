#include "hotel/detail/HotelRoomInfoTableViewCell.h"

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "hotel/HotelDetailRoomModel.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace {

const pf::Color kFactGrey = pf::Color::rgb255(76, 76, 76);
const pf::Color kCaptionGrey = pf::Color::rgb255(153, 153, 153);
constexpr const char* kFactCaptions[6] = {"面积：", "可住：", "宽带：", "床型：", "早餐：", "加床："};

}  // namespace

HotelRoomInfoTableViewCell::HotelRoomInfoTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, "HotelRoomInfoTableViewCell") {
    const int k = DisplayHelpers::fontStepForScreen();
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto fact = [k] {
        auto label = std::make_shared<pf::Label>();
        label->setFont(pf::Font::system(13 + k));
        label->setTextColor(kFactGrey);
        label->userInteractionEnabled = false;
        return label;
    };
    roomAreaLab_ = fact();
    maxPeoplesLab_ = fact();
    roomInfo2Lab_ = fact();
    bedWidth_ = fact();
    breakfast_ = fact();
    breakfast_->setText(kLaidOutBreakfast);
    addBed_ = fact();
    for (const char* caption : kFactCaptions) {
        auto label = fact();
        label->setTextColor(kCaptionGrey);
        label->setText(caption);
        titleNameArray_.push_back(label);
        contentView()->addSubview(label);
    }
    for (const auto& v : {roomAreaLab_, maxPeoplesLab_, roomInfo2Lab_, bedWidth_, breakfast_, addBed_}) {
        contentView()->addSubview(v);
    }
    moreServiceBtn_ = std::make_shared<pf::Button>();
    moreServiceBtn_->setTitle(kMoreTitle, pf::ControlState::Normal);
    moreServiceBtn_->setTitleColor(pf::Color::rgb255(240, 60, 70), pf::ControlState::Normal);
    moreServiceBtn_->titleLabel()->setFont(pf::Font::system(15 + k));
    moreHomeTypeArrow_ = std::make_shared<pf::ImageView>(pf::Image::named("arrDown"));
    moreHomeTypeArrow_->setHighlightedImage(pf::Image::named("arrUp"));
    moreHomeTypeArrow_->highlighted = true;
    moreHomeTypeArrow_->userInteractionEnabled = false;
    contentView()->addSubview(moreServiceBtn_);
    contentView()->addSubview(moreHomeTypeArrow_);
}

std::shared_ptr<HotelRoomInfoTableViewCell> HotelRoomInfoTableViewCell::hotelRoomInfoTableViewCell() {
    auto cell = std::make_shared<HotelRoomInfoTableViewCell>();
    cell->moreServiceBtn_->addTarget(cell, &HotelRoomInfoTableViewCell::lookMoreBtn, pf::ControlEvents::TouchUpInside);
    // The arrow shows the state of this card's flag, which starts clear.
    cell->moreHomeTypeArrow_->highlighted = cell->open_;
    return cell;
}

void HotelRoomInfoTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double column = (w - 20) / 2;
    const std::vector<std::shared_ptr<pf::Label>> facts{roomAreaLab_, maxPeoplesLab_, roomInfo2Lab_,
                                                        bedWidth_,    breakfast_,     addBed_};
    for (size_t i = 0; i < facts.size(); ++i) {
        const double x = 10 + column * double(i % 2);
        const double y = 10 + 36 * double(i / 2);
        titleNameArray_[i]->setFrame(pf::Rect(x, y, 50, 30));
        facts[i]->setFrame(pf::Rect(x + 50, y, column - 55, 30));
    }
    moreServiceBtn_->setFrame(pf::Rect((w - 100) / 2, kHeight - 50, 90, 40));
    moreHomeTypeArrow_->setFrame(pf::Rect((w - 100) / 2 + 90, kHeight - 35, 15, 10));
}

std::string HotelRoomInfoTableViewCell::returnAdslWith(const std::string& adsl) {
    static const char* const texts[] = {"无宽带",       "有（全免）",   "有（全收）",   "有（部免）", "有（部收）",
                                        "免费有线宽带", "收费有线宽带", "免费无线宽带", "收费无线宽带"};
    const long code = Amounts::leadingInteger(adsl);
    return code >= 1 && code <= 8 ? texts[code] : texts[0];
}

void HotelRoomInfoTableViewCell::setRoomModel(const std::shared_ptr<HotelDetailRoomModel>& room) {
    roomModel_ = room;
    if (!room) return;
    roomAreaLab_->setText(room->area.empty() ? "" : room->area + "㎡");
    bedWidth_->setText(room->bed);
    maxPeoplesLab_->setText("2人");
    addBed_->setText(room->allowAddBed.empty() || room->allowAddBed == "0" ? "不可加床" : "可加床");
    roomInfo2Lab_->setText(returnAdslWith(room->adsl));
}

void HotelRoomInfoTableViewCell::setPolicyModel(const std::shared_ptr<HotelPolicyModel>& policy) {
    policyModel_ = policy;
    if (!policy || policy->roomBreakfast.empty()) return;
    breakfast_->setText(HotelPolicyModel::shownBreakfast(policy->roomBreakfast));
}

void HotelRoomInfoTableViewCell::lookMoreBtn(pf::Button&) {
    open_ = !open_;
    moreHomeTypeArrow_->highlighted = open_;
    pf::NotificationCenter::defaultCenter().post(kChangeRow, std::static_pointer_cast<void>(shared_from_this()),
                                                 pf::Value(open_ ? 3 : 2));
}
