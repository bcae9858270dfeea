// Every points figure of the envelopes, fed with decimals, below zero, empty, after a blank, before
// a unit, with an exponent, with a plus sign and past the ceiling, as a text and as a JSON number
// (huge, tiny, below zero, past a long): shown as the service wrote it ("%@积分", a number as its
// plain decimal), worth the yuan of its integer value (the leading digits after blanks and a sign),
// and a balance counted by its integer value, 0 past the ceiling.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "base/screens/PointsScreens.h"
#include "platform/ui/Label.h"
#include "redenvelope/MyRedEnvelopeDetailViewController.h"
#include "redenvelope/MyRedEnvelopeListViewController.h"
#include "redenvelope/NormalRedEnvelopeViewController.h"
#include "support/RouteStandIn.h"
#include "tests/redenvelope/RedEnvelopeFixture.h"

namespace redenvelopetest {
namespace {

class IntegerAmounts : public RedEnvelopeTest {
protected:
    void SetUp() override {
        RedEnvelopeTest::SetUp();
        harness::standIn(Routes::kScoreRechargeForShortfall);
    }
    void restart() {
        nav->popToRootViewController(false);
        d.pump(3);
    }
    // The text of the first label inside `view` (depth first) that holds `unit`.
    static std::string labelWith(const std::shared_ptr<pf::View>& view, const std::string& unit) {
        if (!view) return "(no view)";
        if (auto label = std::dynamic_pointer_cast<pf::Label>(view); label && label->text().find(unit) != std::string::npos) {
            return label->text();
        }
        for (const auto& sub : view->subviews()) {
            const std::string found = labelWith(sub, unit);
            if (found != "(none)" && found != "(no view)") return found;
        }
        return "(none)";
    }
    // The row that shows `name`: the points it shows.
    std::string rowPoints(const std::string& name, const std::string& unit) {
        auto shown = d.find(name);
        return shown ? labelWith(shown->superview(), unit) : "(no " + name + ")";
    }
    std::string headerPoints() {
        auto label = d.findContaining("积分约值");
        return label ? std::dynamic_pointer_cast<pf::Label>(label)->text() : "(no header)";
    }
    // A list of one row whose points are `v`, and totals `v`.
    void openList(bool received, const std::string& v) {
        restart();
        const std::string row = received ? R"({"wechat_name":"好友","type":"1","get_amount":)" + v + "}"
                                         : R"({"creation_time":"t1","type":"1","redpt_type":"1","redpt_amount":)" + v + "}";
        service.reply(kRecord, harness::okReply(R"({"totalRedPckAmount":)" + v + R"(,"totalCount":"1","isOptiCount":)" +
                                                (received ? R"("1")" : R"("")") + R"(,")" +
                                                (received ? "receiveList" : "redpacketlist") + R"(":{"root":[)" + row +
                                                R"(],"totalPages":"1"}})"));
        logIn("M1", json(R"({"name":"阿明"})"));
        if (received) push(std::make_shared<MyReceivedRedEnvelopeViewController>());
        else push(std::make_shared<MySendedRedEnvelopeViewController>());
    }
    // An envelope of 5 shares, 2 of them unclaimed, whose points, what is left and the claim's are `v`.
    void openDetail(const std::string& type, const std::string& v) {
        restart();
        service.reply(kDetails, harness::okReply(R"({"receivebean":{"redpt_count":"5","remaining_count":"2","get_amount":)" +
                                                 v + R"(,"redpt_amount":)" + v + R"(},"residueAmount":)" + v +
                                                 R"(,"membName":"老王","receiveList":{"root":[{"wechat_name":"小甲","get_amount":)" +
                                                 v + R"(}],"totalPages":"1"}})"));
        logIn("M1", json(R"({"name":"阿明"})"));
        push(std::make_shared<MyRedEnvelopeDetailViewController>("R1", type));
    }
};

TEST_F(IntegerAmounts, EnvelopeReaders) {
    const std::map<std::string, std::function<std::string(const std::string&)>> readers = {
        {"totalRedPckAmount (list header)",
         [&](const std::string& v) {
             openList(true, v);
             return headerPoints();
         }},
        {"get_amount (received row)",
         [&](const std::string& v) {
             openList(true, v);
             return rowPoints("好友", "积分");
         }},
        {"redpt_amount (sent row)",
         [&](const std::string& v) {
             openList(false, v);
             return rowPoints("t1", "积分");
         }},
        {"get_amount (detail header)",
         [&](const std::string& v) {
             openDetail("1", v);
             return headerPoints();
         }},
        {"redpt_amount (detail header, sent)",
         [&](const std::string& v) {
             openDetail("0", v);
             return headerPoints();
         }},
        {"get_amount (claim row)",
         [&](const std::string& v) {
             openDetail("1", v);
             return rowPoints("小甲", "分");
         }},
        {"residueAmount, redpt_amount (summary line)",
         [&](const std::string& v) {
             openDetail("1", v);
             auto line = d.findAs<pf::Label>("redEnvelopeSummary");
             return line ? line->text() : "(no summary)";
         }},
        // The balance a send of 1000 points must cover: the send, or the shortfall the top-up is
        // asked for.
        {"usable_score (form)",
         [&](const std::string& v) {
             restart();
             scriptForm();
             service.reply(kBalance, harness::okReply(R"({"usable_score":)" + v + "}"));
             service.reply(kSend, harness::refusedReply("积分不足"));
             open<NormalRedEnvelopeViewController>();
             defaults().setString("isOnoff", "1");
             if (!type(Form::kScoreId, "1000") || !type(Form::kCountId, "1")) return d.lastError();
             const size_t sent = service.requestCount(kSend);
             send();
             if (service.requestCount(kSend) > sent) return std::string("sent");
             if (!d.tap("立即充值")) return "(no prompt) " + d.describe();
             d.pump(1);
             return top()->typeName();
         }},
    };
    const std::string shortOf = R"(points/rechargeForShortfall {"isBack":false,"needScore":0,"rechargeType":0,"shortfall":)";
    const struct {
        const char* reader;
        const char* value;
        std::string shown;
    } rows[] = {
        {"totalRedPckAmount (list header)", R"("10.555")", "10.555积分约值0.02元"},
        {"totalRedPckAmount (list header)", R"("-10")", "-10积分约值0.00元"},
        {"totalRedPckAmount (list header)", R"("")", "0积分约值0.00元"},
        {"totalRedPckAmount (list header)", R"(" 300")", " 300积分约值0.60元"},
        {"totalRedPckAmount (list header)", R"("300元")", "300元积分约值0.60元"},
        {"totalRedPckAmount (list header)", R"("1e3")", "1e3积分约值0.00元"},
        {"totalRedPckAmount (list header)", R"("+10")", "+10积分约值0.02元"},
        {"totalRedPckAmount (list header)", R"("100000001")", "100000001积分约值0.00元"},
        {"totalRedPckAmount (list header)", "1000", "1000积分约值2.00元"},
        {"totalRedPckAmount (list header)", "1e20", "100000000000000000000积分约值0.00元"},
        {"totalRedPckAmount (list header)", "2e15", "2000000000000000积分约值0.00元"},
        {"totalRedPckAmount (list header)", "9223372036854775808", "9223372036854775808积分约值0.00元"},
        {"totalRedPckAmount (list header)", "1e39", "999999999999999939709166371603178586112积分约值0.00元"},
        {"totalRedPckAmount (list header)", "2e-7", "0.0000002积分约值0.00元"},
        {"totalRedPckAmount (list header)", "-1e20", "-100000000000000000000积分约值0.00元"},
        {"get_amount (received row)", R"("10.555")", "10.555积分"},
        {"get_amount (received row)", R"("-10")", "-10积分"},
        {"get_amount (received row)", R"("")", "积分"},
        {"get_amount (received row)", R"(" 300")", " 300积分"},
        {"get_amount (received row)", R"("300元")", "300元积分"},
        {"get_amount (received row)", R"("1e3")", "1e3积分"},
        {"get_amount (received row)", R"("+10")", "+10积分"},
        {"redpt_amount (sent row)", R"("10.555")", "10.555积分"},
        {"redpt_amount (sent row)", R"("-10")", "-10积分"},
        {"redpt_amount (sent row)", R"("")", "积分"},
        {"redpt_amount (sent row)", R"(" 300")", " 300积分"},
        {"redpt_amount (sent row)", R"("300元")", "300元积分"},
        {"redpt_amount (sent row)", R"("1e3")", "1e3积分"},
        {"redpt_amount (sent row)", R"("+10")", "+10积分"},
        {"get_amount (detail header)", R"("10.555")", "10.555积分约值0.02元"},
        {"get_amount (detail header)", R"("-10")", "-10积分约值0.00元"},
        {"get_amount (detail header)", R"("")", "0积分约值0.00元"},
        {"get_amount (detail header)", R"(" 300")", " 300积分约值0.60元"},
        {"get_amount (detail header)", R"("300元")", "300元积分约值0.60元"},
        {"get_amount (detail header)", R"("1e3")", "1e3积分约值0.00元"},
        {"get_amount (detail header)", R"("+10")", "+10积分约值0.02元"},
        {"get_amount (detail header)", R"("100000000")", "100000000积分约值200000.00元"},
        {"get_amount (detail header)", "100000000", "100000000积分约值200000.00元"},
        {"get_amount (detail header)", "1e20", "100000000000000000000积分约值0.00元"},
        {"get_amount (detail header)", "2e15", "2000000000000000积分约值0.00元"},
        {"get_amount (detail header)", "9223372036854775808", "9223372036854775808积分约值0.00元"},
        {"get_amount (detail header)", "1e39", "999999999999999939709166371603178586112积分约值0.00元"},
        {"get_amount (detail header)", "2e-7", "0.0000002积分约值0.00元"},
        {"get_amount (detail header)", "-1e20", "-100000000000000000000积分约值0.00元"},
        {"redpt_amount (detail header, sent)", R"("10.555")", "10.555积分约值0.02元"},
        {"redpt_amount (detail header, sent)", R"("-10")", "-10积分约值0.00元"},
        {"redpt_amount (detail header, sent)", R"("")", "0积分约值0.00元"},
        {"redpt_amount (detail header, sent)", R"(" 300")", " 300积分约值0.60元"},
        {"redpt_amount (detail header, sent)", R"("300元")", "300元积分约值0.60元"},
        {"redpt_amount (detail header, sent)", R"("1e3")", "1e3积分约值0.00元"},
        {"redpt_amount (detail header, sent)", R"("+10")", "+10积分约值0.02元"},
        {"get_amount (claim row)", R"("10.555")", "10.555分"},
        {"get_amount (claim row)", R"("-10")", "-10分"},
        {"get_amount (claim row)", R"("")", "分"},
        {"get_amount (claim row)", R"(" 300")", " 300分"},
        {"get_amount (claim row)", R"("300元")", "300元分"},
        {"get_amount (claim row)", R"("1e3")", "1e3分"},
        {"get_amount (claim row)", R"("+10")", "+10分"},
        {"residueAmount, redpt_amount (summary line)", R"("10.555")", "   已领取3/5个红包 共10.555/10.555积分"},
        {"residueAmount, redpt_amount (summary line)", R"("-10")", "   已领取3/5个红包 共-10/-10积分"},
        {"residueAmount, redpt_amount (summary line)", R"("")", "   已领取3/5个红包 共0/积分"},
        {"residueAmount, redpt_amount (summary line)", R"(" 300")", "   已领取3/5个红包 共 300/ 300积分"},
        {"residueAmount, redpt_amount (summary line)", R"("300元")", "   已领取3/5个红包 共300元/300元积分"},
        {"residueAmount, redpt_amount (summary line)", R"("1e3")", "   已领取3/5个红包 共1e3/1e3积分"},
        {"residueAmount, redpt_amount (summary line)", R"("+10")", "   已领取3/5个红包 共+10/+10积分"},
        {"residueAmount, redpt_amount (summary line)", "1e20",
         "   已领取3/5个红包 共100000000000000000000/100000000000000000000积分"},
        {"residueAmount, redpt_amount (summary line)", "9223372036854775808",
         "   已领取3/5个红包 共9223372036854775808/9223372036854775808积分"},
        {"residueAmount, redpt_amount (summary line)", "2e-7", "   已领取3/5个红包 共0.0000002/0.0000002积分"},
        {"residueAmount, redpt_amount (summary line)", "-1e20",
         "   已领取3/5个红包 共-100000000000000000000/-100000000000000000000积分"},
        {"usable_score (form)", R"("1000.555")", "sent"},
        {"usable_score (form)", R"("10.555")", shortOf + "990}"},
        {"usable_score (form)", R"("-10")", shortOf + "1000}"},
        {"usable_score (form)", R"("")", shortOf + "1000}"},
        {"usable_score (form)", R"(" 300")", shortOf + "700}"},
        {"usable_score (form)", R"("300元")", shortOf + "700}"},
        {"usable_score (form)", R"("1e3")", shortOf + "999}"},
        {"usable_score (form)", R"("5000abc")", "sent"},
        {"usable_score (form)", R"("1e4")", shortOf + "999}"},
        {"usable_score (form)", R"("+10")", shortOf + "990}"},
        {"usable_score (form)", R"("999")", shortOf + "1}"},
        {"usable_score (form)", R"("100000000")", "sent"},
        {"usable_score (form)", R"("100000001")", shortOf + "1000}"},
        {"usable_score (form)", "1000", "sent"},
        {"usable_score (form)", "1e20", shortOf + "1000}"},
        {"usable_score (form)", "2e15", shortOf + "1000}"},
        {"usable_score (form)", "9223372036854775808", shortOf + "1000}"},
        {"usable_score (form)", "1e39", shortOf + "1000}"},
        {"usable_score (form)", "2e-7", shortOf + "1000}"},
        {"usable_score (form)", "-1e20", shortOf + "1000}"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.reader) + " " + row.value);
        EXPECT_EQ(readers.at(row.reader)(row.value), row.shown);
    }
}

}  // namespace
}  // namespace redenvelopetest
