// The contact picker and the contact form as a booking uses them: the member's contacts, the
// tick by id, the form's checks, saving, deleting and the booking's notice of a deletion.
#include <gtest/gtest.h>

#include "CommonInfoFixture.h"
#include "common_info/AddContactViewController.h"
#include "core/booking/ContactModel.h"
#include "common_info/ContactViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Keyboard.h"

using namespace commoninfo_test;

namespace {
using CPicker = ContactViewController;
using CForm = AddContactViewController;

const char* const kContacts = R"([
    {"id":"C1","msurname":"张伟","mmobile":"13800138000","memail":"zw@example.com"},
    {"id":"C2","msurname":"李娜","mmobile":"13900139000"},
    {"id":"C3","msurname":"王芳","mmobile":"15000150000"}])";

struct ContactAnswers : ContactViewControllerDelegate, AddContactViewControllerDelegate {
    std::vector<std::shared_ptr<ContactModel>> chosen, edited, deleted;
    void contactViewControllerDelegate(CPicker&, const std::shared_ptr<ContactModel>& c) override { chosen.push_back(c); }
    void addContactViewControllerDelegateEditContact(CForm&, const std::shared_ptr<ContactModel>& c) override {
        edited.push_back(c);
    }
    void addContactViewControllerDelegateDeleteContact(CForm&, const std::shared_ptr<ContactModel>& c) override {
        deleted.push_back(c);
    }
};

class Contacts : public CommonInfoTest {
protected:
    std::shared_ptr<ContactAnswers> answers = std::make_shared<ContactAnswers>();

    std::shared_ptr<CPicker> openPicker(std::shared_ptr<ContactModel> chosen = nullptr) {
        service.reply("commonContact/search", okReply(kContacts));
        auto picker = std::make_shared<CPicker>();
        picker->delegate = answers;
        picker->contactModel = std::move(chosen);
        push(picker);
        return picker;
    }
    std::shared_ptr<CForm> openForm(bool isAdd, std::shared_ptr<ContactModel> contact = nullptr) {
        auto form = std::make_shared<CForm>();
        form->isAdd = isAdd;
        form->contactModel = std::move(contact);
        form->delegate = answers;
        push(form);
        return form;
    }
    // The ticks the picker's rows show, top to bottom.
    std::vector<bool> ticks() { return rowsShowing("circleBoxSelected"); }
    // Opens the contact of row `row` from its arrow.
    void openRow(long row) { tapInRow(row, "me_home_grey_arrow"); }
    static std::shared_ptr<ContactModel> contactWithId(const std::string& id) {
        auto c = std::make_shared<ContactModel>();
        c->id = id;
        c->msurname = "旧名";
        return c;
    }
};

TEST_F(Contacts, ThePickerTicksTheBookingsContactByIdAndHandsBackTheListsRecord) {
    auto picker = openPicker(contactWithId("C2"));
    EXPECT_TRUE(d.sees(CPicker::kTitle));
    auto request = service.lastRequest("commonContact/search");
    ASSERT_TRUE(request);
    EXPECT_EQ(ownFields(*request), std::set<std::string>{"contact.MEmberID"});
    EXPECT_EQ(request->fields["contact.MEmberID"].asString(), kMemberId);
    EXPECT_EQ(ticks(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(rowCount(), 3);
    tapAndWait(CPicker::kDoneTitle, 0.5);
    ASSERT_EQ(answers->chosen.size(), 1u);
    EXPECT_EQ(answers->chosen.front()->id, "C2");
    EXPECT_EQ(answers->chosen.front()->msurname, "李娜") << "the list's record, not the booking's";
    EXPECT_EQ(top(), booking);
}

TEST_F(Contacts, WithoutAContactDoneAsksForOneAndATapMovesTheTick) {
    openPicker();
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, false}));
    tapAndWait(CPicker::kDoneTitle, 0.5);
    Front alert = frontAlert();
    EXPECT_EQ(alert.title, "提示");
    EXPECT_EQ(alert.message, "请选择联系人");
    EXPECT_EQ(alert.buttons, std::vector<std::string>{"确定"});
    press("确定");
    tapAndWait("王芳", 0.1);
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, true}));
    tapAndWait("王芳", 0.1);  // the ticked row stays ticked
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, true}));
    tapAndWait("张伟", 0.1);
    EXPECT_EQ(ticks(), (std::vector<bool>{true, false, false}));
    tapAndWait(CPicker::kDoneTitle, 0.5);
    ASSERT_EQ(answers->chosen.size(), 1u);
    EXPECT_EQ(answers->chosen.front()->id, "C1");
}

TEST_F(Contacts, AContactDeletedElsewhereIsStillHandedBackAndARefusedListShowsNothing) {
    auto gone = contactWithId("C9");
    openPicker(gone);
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, false}));
    tapAndWait(CPicker::kDoneTitle, 0.5);
    ASSERT_EQ(answers->chosen.size(), 1u);
    EXPECT_EQ(answers->chosen.front(), gone);

    service.reply("commonContact/search", refusedReply("系统繁忙"));
    push(std::make_shared<CPicker>());
    EXPECT_EQ(rowCount(), 0);
    EXPECT_FALSE(frontAlert().shown);
    EXPECT_TRUE(d.sees(CPicker::kAddTitle));
}

TEST_F(Contacts, TheFormChecksTheNameAndMobileInOrderAndSendsNothingOnAFailure) {
    struct Entry {
        std::string name, mobile, message, button = "确定";
    };
    const std::vector<Entry> entries = {
        {"", "13800138000", "请输入有效姓名"},
        {"李1", "13800138000", "请输入有效姓名"},
        {"李|娜", "13800138000", "请输入有效姓名"},
        {"Li Na", "13800138000", "请输入有效姓名"},
        {"李", "13800138000", "姓名的长度需大于1"},
        {"李娜", "", "请输入手机号码"},
        {"李娜", "12345678901", "请输入正确手机号码"},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name + "/" + e.mobile);
        openForm(true);
        if (!e.name.empty()) {
            ASSERT_TRUE(paste(CForm::kNamePlaceholder, e.name));
        }
        if (!e.mobile.empty()) {
            ASSERT_TRUE(typeIn(CForm::kMobilePlaceholder, e.mobile));
        }
        tapAndWait(CForm::kSaveTitle, 0.5);
        Front alert = frontAlert();
        EXPECT_EQ(alert.title, "提示");
        EXPECT_EQ(alert.message, e.message);
        EXPECT_EQ(alert.buttons, std::vector<std::string>{e.button});
        EXPECT_EQ(service.requestCount(), 0u);
        if (alert.shown) press(e.button);
        nav->popViewController(false);
        d.pump(0.5);
    }
}

TEST_F(Contacts, TheFormsFieldsRefuseATwelfthDigitSingleBlanksAndEmoji) {
    auto form = openForm(true);
    EXPECT_TRUE(d.sees(CForm::kAddTitle));
    EXPECT_FALSE(d.sees(CForm::kDeleteTitle));
    ASSERT_TRUE(typeIn(CForm::kMobilePlaceholder, "138001380001"));
    auto mobile = d.findAs<pf::TextField>(CForm::kMobilePlaceholder);
    ASSERT_NE(mobile, nullptr);
    EXPECT_EQ(mobile->text(), "13800138000");
    ASSERT_TRUE(mobile);
    mobile->becomeFirstResponder();
    EXPECT_FALSE(mobile->pasteText("12"));  // a paste past eleven characters is refused whole
    EXPECT_TRUE(mobile->deleteBackward());
    ASSERT_TRUE(typeIn(CForm::kNamePlaceholder, "李 娜"));
    ASSERT_NE(d.findAs<pf::TextField>(CForm::kNamePlaceholder), nullptr);
    EXPECT_EQ(d.findAs<pf::TextField>(CForm::kNamePlaceholder)->text(), "李娜");
    pf::Keyboard::shared().setPrimaryLanguage(pf::Keyboard::kEmojiLanguage);
    ASSERT_TRUE(d.typeInto("李娜", "伟"));
    ASSERT_NE(d.findAs<pf::TextField>("李娜"), nullptr);
    EXPECT_EQ(d.findAs<pf::TextField>("李娜")->text(), "李娜");
}

TEST_F(Contacts, AddingSavesTheFiveFieldsAndThePickerListsTheNewContact) {
    auto picker = openPicker();
    service.reply("commonContact/saveOrUpdate", okReply());
    tapAndWait(CPicker::kAddTitle);
    EXPECT_TRUE(d.sees(CForm::kAddTitle));
    ASSERT_TRUE(typeIn(CForm::kNamePlaceholder, "赵敏"));
    ASSERT_TRUE(typeIn(CForm::kMobilePlaceholder, "18600186000"));
    service.reply("commonContact/search", okReply(R"([{"id":"C4","msurname":"赵敏","mmobile":"18600186000"}])"));
    const size_t loads = service.requestCount("commonContact/search");
    tapAndWait(CForm::kSaveTitle);
    auto save = service.lastRequest("commonContact/saveOrUpdate");
    ASSERT_TRUE(save);
    EXPECT_EQ(ownFields(*save), (std::set<std::string>{"contact.id", "contact.MSurname", "contact.MMobile",
                                                      "contact.MEmberID", "contact.MEmail"}));
    EXPECT_EQ(save->fields["contact.id"].asString(), "");
    EXPECT_EQ(save->fields["contact.MSurname"].asString(), "赵敏");
    EXPECT_EQ(save->fields["contact.MMobile"].asString(), "18600186000");
    EXPECT_EQ(save->fields["contact.MEmberID"].asString(), kMemberId);
    EXPECT_EQ(top(), picker);
    EXPECT_GT(service.requestCount("commonContact/search"), loads);
    EXPECT_TRUE(d.sees("赵敏"));
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(Contacts, ARefusedSaveShowsItsMessageAndKeepsTheForm) {
    service.reply("commonContact/saveOrUpdate", refusedReply("联系人已存在"));
    auto form = openForm(true);
    ASSERT_TRUE(typeIn(CForm::kNamePlaceholder, "赵敏"));
    ASSERT_TRUE(typeIn(CForm::kMobilePlaceholder, "18600186000"));
    tapAndWait(CForm::kSaveTitle);
    EXPECT_EQ(frontAlert().message, "联系人已存在");
    EXPECT_TRUE(answers->edited.empty());
    EXPECT_EQ(top(), form);
}

TEST_F(Contacts, WithoutAMemberTheCheckedContactGoesBackUnsent) {
    harness::logOut();
    openForm(true);
    ASSERT_TRUE(typeIn(CForm::kNamePlaceholder, "赵敏"));
    ASSERT_TRUE(typeIn(CForm::kMobilePlaceholder, "18600186000"));
    tapAndWait(CForm::kSaveTitle);
    EXPECT_EQ(service.requestCount(), 0u);
    ASSERT_EQ(answers->edited.size(), 1u);
    EXPECT_EQ(answers->edited.front()->id, "");
    EXPECT_EQ(answers->edited.front()->msurname, "赵敏");
    EXPECT_EQ(top(), booking);
}

TEST_F(Contacts, EditingSendsTheKeptEmailAndDeletingTellsTheBookingAndReloadsThePicker) {
    auto picker = openPicker();
    std::vector<std::string> deletedIds;
    pf::NotificationCenter::defaultCenter().addObserver(this, CForm::kDeleteNotification,
                                                        [&](const pf::Notification& n) {
                                                            auto id = std::static_pointer_cast<std::string>(n.object);
                                                            deletedIds.push_back(id ? *id : "(none)");
                                                        });
    openRow(0);
    ASSERT_TRUE(std::dynamic_pointer_cast<CForm>(top()));
    EXPECT_TRUE(d.sees(CForm::kEditTitle));
    ASSERT_NE(d.findAs<pf::TextField>(CForm::kNamePlaceholder), nullptr);
    EXPECT_EQ(d.findAs<pf::TextField>(CForm::kNamePlaceholder)->text(), "张伟");
    ASSERT_NE(d.findAs<pf::TextField>(CForm::kMobilePlaceholder), nullptr);
    EXPECT_EQ(d.findAs<pf::TextField>(CForm::kMobilePlaceholder)->text(), "13800138000");

    service.reply("commonContact/saveOrUpdate", okReply());
    tapAndWait(CForm::kSaveTitle);
    auto save = service.lastRequest("commonContact/saveOrUpdate");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->fields["contact.id"].asString(), "C1");
    EXPECT_EQ(save->fields["contact.MEmail"].asString(), "zw@example.com");
    EXPECT_EQ(top(), picker);

    openRow(0);
    service.replySequence("commonContact/delete", {merged(refusedReply("失败"), R"({"message":"联系人不存在"})"), okReply()});
    tapAndWait(CForm::kDeleteTitle, 0.5);
    Front ask = frontAlert();
    EXPECT_EQ(ask.message, "您确定要删除该联系人信息吗？");
    EXPECT_EQ(ask.buttons, (std::vector<std::string>{"确定", "取消"}));
    press("取消");
    EXPECT_EQ(service.requestCount("commonContact/delete"), 0u);

    tapAndWait(CForm::kDeleteTitle, 0.5);
    press("确定");
    d.pump(1);
    EXPECT_EQ(frontAlert().message, "联系人不存在");
    press("确定");
    EXPECT_TRUE(deletedIds.empty());

    const size_t loads = service.requestCount("commonContact/search");
    tapAndWait(CForm::kDeleteTitle, 0.5);
    press("确定");
    d.pump(1);
    auto remove = service.lastRequest("commonContact/delete");
    ASSERT_TRUE(remove);
    EXPECT_EQ(ownFields(*remove), std::set<std::string>{"contact.id"});
    EXPECT_EQ(remove->fields["contact.id"].asString(), "C1");
    EXPECT_EQ(deletedIds, std::vector<std::string>{"C1"});
    EXPECT_EQ(top(), picker);
    EXPECT_GT(service.requestCount("commonContact/search"), loads);
    pf::NotificationCenter::defaultCenter().removeObserver(this);
}

}  // namespace
