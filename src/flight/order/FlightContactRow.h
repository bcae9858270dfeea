#pragma once
// FlightContactRow: the booking contact of the flight order form and its row (name and mobile,
// under the passengers). A tap on the row picks the contact: a member in the contact picker (the
// form's contact ticked; "完成" makes the choice the contact), a guest in the contact form (a save
// makes it the contact). A contact the contact form deletes on the service
// (Contracts::kContactDeletedNotification) is no longer the form's contact when it was. Each change
// tells the delegate (the form).
#include <memory>

namespace pf {
struct Notification;
class TableView;
class TableViewCell;
}  // namespace pf
class BaseViewController;
class ContactModel;

class FlightContactRowDelegate {
public:
    virtual ~FlightContactRowDelegate() = default;
    // The contact changed, or a contact was deleted.
    virtual void contactChanged() = 0;
};

class FlightContactRow : public std::enable_shared_from_this<FlightContactRow> {
public:
    // A row that follows the deleted contacts while it lives.
    static std::shared_ptr<FlightContactRow> create(std::weak_ptr<BaseViewController> screen,
                                                    std::weak_ptr<FlightContactRowDelegate> delegate);
    FlightContactRow(std::weak_ptr<BaseViewController> screen, std::weak_ptr<FlightContactRowDelegate> delegate);
    ~FlightContactRow();

    const std::shared_ptr<ContactModel>& contact() const { return contact_; }
    // The member's default contact (the delegate is not told).
    void setContact(std::shared_ptr<ContactModel> contact) { contact_ = std::move(contact); }

    std::shared_ptr<pf::TableViewCell> cell(pf::TableView& table);
    // The row tapped: the contact picker or form.
    void choose();

private:
    void chosen(const std::shared_ptr<ContactModel>& contact);
    void contactDeleted(const pf::Notification& note);

    std::weak_ptr<BaseViewController> screen_;
    std::weak_ptr<FlightContactRowDelegate> delegate_;
    std::shared_ptr<ContactModel> contact_;
};
