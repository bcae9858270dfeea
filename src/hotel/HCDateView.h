#pragma once
// HCDateView: one day of the calendar grid, a square of side s: the day number ("今天" for today,
// "明天" for tomorrow, else the day of the month) at y s/4 − 5, s/2 high, system 13; the caption
// at y 3s/4 − 5, s/4 high, system 11, white, shown in the states 1002, 1004 and 1005; colours by
// state. A tap anywhere on it goes to the delegate, unless the day is unavailable (1001).
#include <memory>
#include <string>

#include "platform/ui/View.h"

namespace pf {
class Button;
class Label;
}  // namespace pf
class HCModel;
class HCDateView;

class HCDateViewDelegate {
public:
    virtual ~HCDateViewDelegate() = default;
    virtual void hcDateView(HCDateView& view, const std::shared_ptr<HCModel>& model) = 0;
};

class HCDateView : public pf::View {
public:
    static std::shared_ptr<HCDateView> create(const pf::Rect& frame, std::shared_ptr<HCModel> model);
    explicit HCDateView(const pf::Rect& frame);

    const std::shared_ptr<HCModel>& hcModel() const { return hcModel_; }
    void setHcModel(std::shared_ptr<HCModel> model);
    std::weak_ptr<HCDateViewDelegate> delegate;

    const std::shared_ptr<pf::Label>& dayLabel() const { return dayLabel_; }
    const std::shared_ptr<pf::Label>& subLabel() const { return subLabel_; }

    // The day number text of a date: "今天", "明天" or the day of the month.
    static std::string dayText(double date);

    std::string typeName() const override { return "HCDateView"; }

private:
    void tapped();
    void refresh();

    std::shared_ptr<HCModel> hcModel_;
    std::shared_ptr<pf::Label> dayLabel_;
    std::shared_ptr<pf::Label> subLabel_;
    std::shared_ptr<pf::Button> button_;
};
