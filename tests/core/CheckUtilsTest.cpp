#include <gtest/gtest.h>

#include "core/CheckUtils.h"

namespace {

struct Case {
    const char* text;
    bool expected;
    const char* why;
};

void expectAll(bool (*check)(const std::string&), const std::vector<Case>& cases) {
    for (const auto& c : cases) EXPECT_EQ(check(c.text), c.expected) << '"' << c.text << "\": " << c.why;
}

}  // namespace

TEST(CheckUtilsTest, IdentityNumbers) {
    expectAll(CheckUtils::isID, {
        {"11010519491231002X", true, "18 characters, check character X"},
        {"11010519491231002x", true, "lower-case x read as X"},
        {"440524188001010014", true, "born 1880, check character 4"},
        {"320106200002291230", true, "29 February of a leap year"},
        {"110105194912310021", false, "wrong check character"},
        {"440524188001010015", false, "wrong check character"},
        {"320106199002291235", false, "29 February of 1990 (checksum right)"},
        {"320106190002291234", false, "1900 is not a leap year (checksum right)"},
        {"32010619851315123X", false, "month 13 (checksum right)"},
        // Birth dates across month ends, leap days and the years allowed (checksums right).
        {"320106200004301236", true, "30 April"},
        {"320106200004311231", false, "31 April"},
        {"320106200012311231", true, "31 December"},
        {"320106200012321237", false, "32 December"},
        {"320106200001001238", false, "day 0"},
        {"320106200102281232", true, "28 February of 2001"},
        {"320106200102291238", false, "29 February of 2001"},
        {"320106209602291235", true, "29 February of 2096"},
        {"320106180001011238", true, "the first day of 1800"},
        {"320106179912311233", false, "1799"},
        {"320106209912311238", true, "the last day of 2099"},
        {"320106210001011232", false, "2100"},
        {"990106198506151236", false, "province 99 (checksum right)"},
        {"100106198506151230", false, "province 10 (checksum right)"},
        {"710106198506151234", true, "province 71"},
        {"910106198506151231", true, "province 91"},
        {"1101051949X231002X", false, "X only in the last place"},
        {"X10105194912310021", false, "X only in the last place"},
        {"110105491231002", true, "15 digits: 1949-12-31"},
        {"110105490231002", false, "15 digits: 31 February"},
        {"990105491231002", false, "15 digits: province 99"},
        {"11010549123100X", false, "15 digits: no check character"},
        {"11010519491231002", false, "17 characters"},
        {"11010519491231002X1", false, "19 characters"},
        {"", false, "empty"},
        {"11010519491231002X ", false, "trailing blank"},
    });
}

TEST(CheckUtilsTest, OperatorMobileNumbers) {
    expectAll(CheckUtils::isValidatePhone, {
        {"13812345678", true, "138"},
        {"13012345678", true, "130"},
        {"13312345678", true, "133"},
        {"14712345678", true, "147"},
        {"15012345678", true, "150"},
        {"15212345678", true, "152"},
        {"15712345678", true, "157"},
        {"15512345678", true, "155"},
        {"17712345678", true, "177"},
        {"18212345678", true, "182"},
        {"18512345678", true, "185"},
        {"18912345678", true, "189"},
        {"17051234567", true, "1705 range"},
        {"17091234567", true, "1709 range"},
        {"15412345678", false, "154 is no operator's"},
        {"18812345678", true, "188"},
        {"14612345678", false, "146 is no operator's"},
        {"15,12345678", false, "a comma is not a digit"},
        {"18,12345678", false, "a comma is not a digit"},
        {"1381234567", false, "10 digits"},
        {"138123456789", false, "12 digits"},
        {"x13812345678", false, "whole text only"},
        {"13812345678\n", false, "whole text only"},
        {"", false, "empty"},
    });
    expectAll(CheckUtils::isMobileNumber, {
        {"13912345678", true, "general 13x"},
        {"15312345678", true, "general 15x"},
        {"18012345678", true, "general 18x"},
        {"17012345678", true, "general 170"},
        {"14712345678", true, "operator 147"},
        {"17812345678", true, "operator 178"},
        {"15412345678", false, "154"},
        {"16612345678", false, "166"},
        {"19912345678", false, "199"},
        {"28612345678", false, "not starting with 1"},
    });
}

TEST(CheckUtilsTest, TextValidators) {
    expectAll(CheckUtils::isCharOnly, {
        {"张三", true, "Chinese"},
        {"Zhang", true, "Latin"},
        {"ZhangSan李", true, "mixed"},
        {"Li|Ming", false, "no vertical bar"},
        {"Zhang San", false, "no blank"},
        {"张3", false, "no digit"},
        {"", false, "empty"},
    });
    expectAll(CheckUtils::isPermitInputString, {
        {"abc_1.2-中文", true, "every permitted kind"},
        {"a b", false, "blank"},
        {"a@b", false, "at sign"},
        {"", false, "empty"},
    });
    expectAll(CheckUtils::isValidateEmail, {
        {"li.ming+trip@example.com", true, "plain address"},
        {"a@mail.example.cn", true, "sub-domain"},
        {"a@b", false, "no top-level domain"},
        {"a@b.c", false, "one-letter top-level domain"},
        {"a@example.museum", false, "top-level domain over four letters"},
        {" a@b.com", false, "leading blank"},
    });
    expectAll(CheckUtils::isValidZipcode, {
        {"100101", true, "six digits"},
        {"10010", false, "five digits"},
        {"1001011", false, "seven digits"},
        {"１００１０１", false, "full-width digits"},
    });
    expectAll(CheckUtils::isPassport, {
        {"E12345678", true, "letter and digits"},
        {"12345", true, "five digits"},
        {"ABCDEFG", false, "no digit"},
        {"E123", false, "four characters"},
        {"E1234567890123456789", true, "twenty characters"},
        {"E12345678901234567890", false, "twenty-one characters"},
        {"E1234-567", false, "hyphen"},
    });
    expectAll(CheckUtils::isSoldier, {
        {"军字第12号", true, "six characters"},
        {"1234", false, "four characters"},
        {"12345678901234567890", true, "twenty characters"},
        {"123456789012345678901", false, "twenty-one characters"},
    });
}
