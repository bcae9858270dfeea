#pragma once
// PayAgainFlow: paying an order that was created but not paid, from the order centre.
//
// A flight order is read again ("flightEngine/queryOrderDetail" behind the loading view) and
// handed to the flight payment page (route flight/orderPay) with its adult and child travellers,
// outbound flight, price lines, amount, contact phone and whether points or a voucher went into
// it. A refusal shows the service's message ("提示"); a failure shows nothing. The amount paid is
// the integer value of the order's own (Amounts::integerDebit: "1867.60" pays 1867); an amount
// whose integer value is not above 0 ("0.60"), or that is no plain decimal (a sign, a blank, an
// exponent, "NaN", past the ceiling, or no text or number at all) opens no page; the payment
// screens' failure text "您的支付好像出现了问题，请重新支付" says so. The price lines show a fare by
// its float value in single precision, "%.0f" (Amounts::floatValue: " 680" and "680元" 680,
// "16777217" 16777216, "100000001" 100000000; past the ceiling never 0). A tax counts its integer
// value written out whole however long (a fuel surcharge of "100000001" and an airport fee of 50
// are "￥100000051"; below zero 0). The voucher, the points and a staff cut ("1" and "3") count by
// their integer value (Amounts::integerValue: the leading decimal integer, "20.505" and "20abc" a
// voucher of 20 shown as it came, "-￥20.505"; "1250.555" points are 2 yuan), a staff discount
// coupon ("2") by the float value of its amount in single precision (" 5.5" 5.5), the cuts added
// in double precision; a cut without a leading number, below zero or past the ceiling counts 0
// and adds no line. A number in the reply is read as the plain decimal it is (the voucher 1e39 is
// past the ceiling: no line). A coupon of another kind shows its own "代金券" line
// as the service wrote its amount, whatever it holds ("-￥20.505", "-￥0012.5"). What the lines of
// a screen leave out (a deduction it does not read) the payment page names as such.
// A hotel order goes to the hotel payment screen (route hotel/pay) from the list item alone, its
// total paid as it is (Routes::hotelPayOf), or the same failure text.
//
// The three screens that start it differ in what the page receives (Starter):
//   WaitPay          the amount the order still waits for; the voucher line "代金券" from 1 yuan;
//                    "积分" from 500 points; its last full-subtract coupon's ("1") cut handed over
//                    as the staff cut, which the page names "员工特权" where the lines leave it out
//   AllFlightOrders  the same amount; no voucher line; "积分", then the staff coupons: each
//                    coupon's cut added up ("1" its full-subtract, "2" and "3" its amount; any
//                    other kind its own "代金券" line) into "员工特权"; the staff cut -1
//   OrderDetail      the amount the detail shows; the outbound flight and the voucher line of the
//                    order the detail had loaded; "积分抵现"; its last full-subtract coupon ("1")
//                    and that coupon's cut handed over as the staff benefit
// Price lines, in order: "成人票" "￥<fare> * <adults>" (always), "儿童票" (with children),
// "民航发展基金" ("￥<tax> * <adults>(成人)，￥<tax> * <children>(儿童)" when children pay a tax,
// else "￥<tax> * <adults>"), "意外险" "￥30 * <passengers>" when insured, then the lines above.
// Fares and taxes are those of the last passenger of each kind.
#include <memory>
#include <string>

class BaseViewController;
class PCMFlightOrderModel;
class PCMOrderListModel;

namespace PayAgainFlow {

enum class Starter { WaitPay, AllFlightOrders, OrderDetail };

// Reads the order again and opens the flight payment page. `loaded` is the order the detail
// screen shows (OrderDetail only); `payAmount` the amount it shows.
void payFlight(BaseViewController& screen, Starter starter, const std::string& orderNum,
               const std::string& payAmount = "", std::shared_ptr<PCMFlightOrderModel> loaded = nullptr);

// Opens the hotel payment screen for a hotel item of the order list. A stay of no night or no
// room is shown as one, so nothing divides by zero.
void payHotel(BaseViewController& screen, const PCMOrderListModel& item);

}  // namespace PayAgainFlow
