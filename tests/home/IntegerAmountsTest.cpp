// The points of the home pane, shown as the service wrote them: the points the login keeps (with
// the cash it keeps beside them) and the balance of the points query. No reader takes them for a
// number and writes that number back ("10.50" stays "10.50", "1e3" stays "1e3"); a JSON number is
// its plain decimal (1e20 "100000000000000000000", 2e-7 "0.0000002").
#include "app/PanesFixture.h"

#include "account/LoginView.h"
#include "core/GlobalUtils+Member.h"
#include "support/Member.h"
#include "support/Reply.h"
#include "platform/ui/Label.h"

namespace {

class IntegerAmounts : public PanesTest {
protected:
    std::string points() const {
        auto label = d.findAs<pf::Label>("scoreLabel");
        return label ? label->text() : "(hidden)";
    }
    // Logs in on the home pane's login sheet; the login's record carries `totalScore` and
    // `totalAmount` as `value` (the JSON text of a value).
    void logInWith(const std::string& value) {
        service.reply("member/login",
                      harness::okReply(R"({"memberId":"M100","mobile":"13800138000","totalScore":)" + value +
                                           R"(,"totalAmount":)" + value + "}",
                                       "登录成功"));
        ASSERT_TRUE(d.tap("loginBtn")) << d.describe();
        d.pump(1);
        ASSERT_TRUE(d.typeInto(LoginView::kPhonePlaceholder, "13800138000")) << d.describe();
        ASSERT_TRUE(d.typeInto(LoginView::kPwdPlaceholder, "abc123")) << d.lastError();
        ASSERT_TRUE(d.tap("登录")) << d.lastError();
        d.pump(2);
    }
};

}  // namespace

TEST_F(IntegerAmounts, HomeReaders) {
    enum class Reader { LoginKept, Queried };
    const char* const names[] = {"the points and cash the login keeps (`totalScore`, `totalAmount`)",
                                 "the balance of the points query (`usable_score`)"};
    const struct Case {
        Reader reader;
        const char* value;  // as JSON
        const char* shown;  // on the home pane
        const char* kept;   // the cash kept by the login (`usertotalamount`)
    } cases[] = {
        {Reader::LoginKept, R"("10.555")", "10.555", "10.555"},
        {Reader::LoginKept, R"("-10")", "-10", "-10"},
        {Reader::LoginKept, R"("")", "0", ""},
        {Reader::LoginKept, R"("1e3")", "1e3", "1e3"},
        {Reader::LoginKept, R"("10.50")", "10.50", "10.50"},
        {Reader::LoginKept, "88.555", "88.555", "88.555"},
        {Reader::LoginKept, R"(" 300")", " 300", " 300"},
        {Reader::LoginKept, R"("300元")", "300元", "300元"},
        {Reader::LoginKept, R"("+10")", "+10", "+10"},
        {Reader::LoginKept, R"("100000001")", "100000001", "100000001"},
        // A number as its plain decimal, every digit, no exponent.
        {Reader::LoginKept, "1e20", "100000000000000000000", "100000000000000000000"},
        {Reader::LoginKept, "2e15", "2000000000000000", "2000000000000000"},
        {Reader::LoginKept, "9223372036854775808", "9223372036854775808", "9223372036854775808"},
        {Reader::LoginKept, "1e39", "999999999999999939709166371603178586112", "999999999999999939709166371603178586112"},
        {Reader::LoginKept, "2e-7", "0.0000002", "0.0000002"},
        {Reader::LoginKept, "-1e20", "-100000000000000000000", "-100000000000000000000"},
        // A balance that is no plain decimal within the ceiling (the points service's own reader)
        // keeps the one kept before ("1200").
        {Reader::Queried, R"("10.555")", "10.555", ""},
        {Reader::Queried, R"("-10")", "1200", ""},
        {Reader::Queried, R"("")", "1200", ""},
        {Reader::Queried, R"("1e3")", "1200", ""},
        {Reader::Queried, R"(" 300")", "1200", ""},
        {Reader::Queried, R"("300元")", "1200", ""},
        {Reader::Queried, R"("+10")", "1200", ""},
        {Reader::Queried, R"("100000000")", "100000000", ""},
        {Reader::Queried, R"("100000001")", "1200", ""},
        {Reader::Queried, "300", "300", ""},
        {Reader::Queried, "1e20", "1200", ""},
        {Reader::Queried, "2e15", "1200", ""},
        {Reader::Queried, "9223372036854775808", "1200", ""},
        {Reader::Queried, "1e39", "1200", ""},
        {Reader::Queried, "2e-7", "0.0000002", ""},
        {Reader::Queried, "-1e20", "1200", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(names[int(c.reader)]) + ": " + c.value);
        GlobalUtils::removeMemberScopedState();
        if (c.reader == Reader::LoginKept) {
            service.reply("score/queryScore", harness::reply("2001", "{}", "m"));  // keeps what is shown
            start();
            d.pump(1);
            logInWith(c.value);
            EXPECT_EQ(GlobalUtils::getTotalAmount(), c.kept);
        } else {
            harness::logIn();
            harness::storeTotalScore("1200");
            service.reply("score/queryScore", harness::reply("1000", std::string(R"({"usable_score":)") + c.value + "}", "m"));
            start();
            d.pump(1);
        }
        EXPECT_EQ(points(), c.shown) << d.describe();
    }
}
