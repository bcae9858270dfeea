#include "points/ScoreDetialCell.h"

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "points/ScoreRecordModel.h"

namespace {

pf::Font recordFont(double size, bool bold = false) {
    const double points = size + DisplayHelpers::fontStepForScreen();
    return bold ? pf::Font::boldSystem(points) : pf::Font::system(points);
}

std::shared_ptr<pf::Label> recordLabel(double size, bool bold, const pf::Color& color) {
    auto label = std::make_shared<pf::Label>(pf::Rect());
    label->setFont(recordFont(size, bold));
    label->setTextColor(color);
    return label;
}

}  // namespace

ScoreDetialCell::ScoreDetialCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    userInteractionEnabled = false;
    backgroundColor = pf::Color::rgb255(242, 242, 244);
    contentView()->backgroundColor = backgroundColor;
    const pf::Color dark = pf::Color::rgb255(51, 51, 51);
    const pf::Color grey = pf::Color::rgb255(128, 128, 128);
    timeLabel_ = recordLabel(12, false, dark);
    dateLabel_ = recordLabel(12, false, grey);
    bookNumLabel_ = recordLabel(10, false, grey);
    gameJiFenLabel_ = recordLabel(13, true, dark);
    scoreLabel_ = recordLabel(14, true, pf::Color::rgb255(240, 60, 70));
    scoreLabel_->setTextAlignment(pf::TextAlignment::Right);
    jiedianImg_ = std::make_shared<pf::ImageView>(pf::Rect());
    jiedianImg_->setImage(pf::Image::named(kNodeImage));
    for (const auto& v : std::initializer_list<std::shared_ptr<pf::View>>{timeLabel_, dateLabel_, bookNumLabel_,
                                                                          gameJiFenLabel_, scoreLabel_, jiedianImg_}) {
        contentView()->addSubview(v);
    }
    timeLabel_->hidden = true;
    jiedianImg_->hidden = true;
    dateLabelWidth_ = pf::Screen::main().bounds().size.width / 320 * 55;
}

const char* ScoreDetialCell::signFor(const std::string& useType) {
    if (useType == "0") return "+";
    if (useType == "1") return "-";
    return " ";
}

void ScoreDetialCell::setRecordModel(const std::shared_ptr<ScoreRecordModel>& record) {
    recordModel_ = record;
    if (!record) return;
    const pf::DateFormatter reader("yyyy-MM-dd HH:mm:ss");
    const auto when = reader.dateFromString(record->expense_time);
    timeLabel_->setText(when ? pf::DateFormatter("MM月dd日").stringFromDate(*when) : std::string());
    dateLabel_->setText(when ? pf::DateFormatter("HH:mm:ss").stringFromDate(*when) : std::string());
    bookNumLabel_->setText(record->order_number);
    // The points moved by their integer value written out ("120.5" and "120分" show 120,
    // "99999999999" as it is; none or below zero 0).
    const std::string score = std::string(signFor(record->use_type)) + Amounts::shownIntegerValue(record->score_amount);
    scoreLabel_->setFont(recordFont(14, true));
    scoreLabel_->setText(score);
    scoreWidth_ = pf::TextMetrics::current().measure(score, scoreLabel_->font(), 200).width + 10;
    gameJiFenLabel_->setFont(recordFont(12, true));
    gameJiFenLabel_->numberOfLines = 2;
    // The service leaves the name out or null for some movements: the row keeps a blank there.
    const pf::Value& name = record->product_name;
    gameJiFenLabel_->setText(name.isString() ? name.asString() : std::string(" "));
    setNeedsLayout();
}

void ScoreDetialCell::setShowsDay(bool shows) {
    timeLabel_->hidden = !shows;
    jiedianImg_->hidden = !shows;
}

void ScoreDetialCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().size.width;
    const double h = contentView()->bounds().size.height;
    timeLabel_->setFrame(pf::Rect(8, 12, dateLabelWidth_, 20));
    jiedianImg_->setFrame(pf::Rect(dateLabelWidth_ + 12, 16, 12, 12));
    const double left = dateLabelWidth_ + 32;
    scoreLabel_->setFrame(pf::Rect(w - 12 - scoreWidth_, (h - 30) / 2, scoreWidth_, 30));
    const double textWidth = w - left - scoreWidth_ - 20;
    dateLabel_->setFrame(pf::Rect(left, 10, textWidth, 18));
    gameJiFenLabel_->setFrame(pf::Rect(left, 30, textWidth, 34));
    bookNumLabel_->setFrame(pf::Rect(left, 66, textWidth, 14));
}
