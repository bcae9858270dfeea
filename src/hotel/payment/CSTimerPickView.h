#pragma once
// CSTimerPickView: the bottom sheet with a wheel over a dimmed screen and the buttons "取消" and
// "确定". List mode offers a list of texts (the wheel repeats it 100 times; row r shows choice
// r mod count); year-month mode (setNumberOfComponents(2)) offers 20 years from the current one
// and the 12 months, and reports "%04li-%02li". "确定" reports the choice to the delegate (held
// weakly) and hides the sheet; "取消" and a tap on the mask only hide it. Hiding fades the sheet
// out in 0.2 s and then takes it off its superview.
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/PickerView.h"

namespace pf {
class Button;
}

class CSTimerPickViewDelegate {
public:
    virtual ~CSTimerPickViewDelegate() = default;
    virtual void sureBtnClickedCatchTime(const std::string& time) {}
};

class CSTimerPickView : public pf::View, public pf::PickerViewDataSource, public pf::PickerViewDelegate {
public:
    static constexpr const char* kCancelTitle = "取消";
    static constexpr const char* kSureTitle = "确定";
    static constexpr long kPickerTag = 1333;
    static constexpr const char* kWheelId = "CSTimerPickView.wheel";  // the wheel's accessibility id
    static constexpr double kPanelHeight = 260;
    static constexpr double kHideDuration = 0.2;
    static constexpr long kListRepeats = 100;
    static constexpr long kYears = 20;

    // A sheet over the screen in list mode with `times` (the first one chosen).
    static std::shared_ptr<CSTimerPickView> initWithPickerViewForTime(const std::vector<std::string>& times,
                                                                      std::weak_ptr<CSTimerPickViewDelegate> delegate);
    CSTimerPickView();

    // 2: year-month mode (starting on the current year and month 1); any other value: list mode.
    void setNumberOfComponents(long count);
    long numberOfComponents() const { return numberOfComponents_; }
    // Adds the sheet on top of the view of the root screen of the application's window.
    void showInView();

    void pickerViewDoSure();
    void pickerViewDoCancel();
    void tapCancel();

    const std::vector<std::string>& times() const { return times_; }
    const std::string& selectedTime() const { return selectedTime_; }
    long selectedYear() const { return selectedYear_; }
    long selectedMonth() const { return selectedMonth_; }
    std::shared_ptr<pf::PickerView> datePicker() const { return datePicker_.lock(); }

    long numberOfComponentsInPickerView(pf::PickerView& pickerView) override;
    long numberOfRowsInComponent(pf::PickerView& pickerView, long component) override;
    std::string titleForRow(pf::PickerView& pickerView, long row, long component) override;
    std::shared_ptr<pf::View> viewForRow(pf::PickerView& pickerView, long row, long component,
                                         std::shared_ptr<pf::View> reusingView) override;
    double widthForComponent(pf::PickerView& pickerView, long component) override;
    double rowHeightForComponent(pf::PickerView& pickerView, long component) override { return 50; }
    void didSelectRow(pf::PickerView& pickerView, long row, long component) override;

    std::string typeName() const override { return "CSTimerPickView"; }

private:
    void build();
    bool yearMonth() const { return numberOfComponents_ == 2; }
    long currentYear() const;

    std::vector<std::string> times_;
    std::string selectedTime_;
    long selectedYear_ = 0;
    long selectedMonth_ = 0;
    long numberOfComponents_ = 0;
    std::shared_ptr<pf::Button> maskBtn_;
    std::weak_ptr<CSTimerPickViewDelegate> delegate_;
    std::weak_ptr<pf::PickerView> datePicker_;
    bool hiding_ = false;
};
