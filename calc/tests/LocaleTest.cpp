// Formatting and parsing do not follow the process locale.
#include "TestSupport.h"
#include "calc/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>

namespace calc::test {
namespace {

// Switches the whole process to a locale whose decimal separator is a comma, and skips the tests
// where that locale is not installed.
class CommaLocaleTest : public testing::Test {
  protected:
    void SetUp() override
    {
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
            GTEST_SKIP() << "de_DE.UTF-8 is not installed";
        // Confirms the switch really took effect, so a pass cannot come from running under a point
        // locale.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    // Puts the "C" locale back so later tests in the same process are not run under the comma.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaLocaleTest, ConversionsKeepThePoint)
{
    EXPECT_EQ(ParseDecimal("0.5"), 0.5);
    // The comma is not read as a decimal point: parsing stops at it and gives 1.0.
    EXPECT_EQ(ParseDecimal("1,5"), 1.0);
    // Likewise the integer parse stops at the point, so "1.000" is 1, not 1000.
    EXPECT_EQ(ParseInteger("1.000"), 1);
    EXPECT_EQ(FormatFixed(1000.0, 2), "1000.00");
    EXPECT_EQ(FormatFixed(1.1993, 5), "1.19930");
}

// The whole base example run through OnResult under the comma locale must still give
// point-formatted texts, including the ratio.
TEST_F(CommaLocaleTest, WorkedProfitExampleIsUnchanged)
{
    FakeForm form;
    SetTexts(form, BaseTexts());
    form.texts[IDC_PROFIT] = "";
    form.texts[IDC_LOSS] = "";
    CCalculatorCore core(form);
    core.OnResult();
    EXPECT_EQ(form.Text(IDC_LOSS), "500.00");
    EXPECT_EQ(form.Text(IDC_PROFIT), "1000.00");
    EXPECT_EQ(form.Text(IDC_PROFIT_PIPS), "100.00");
    EXPECT_EQ(form.Text(IDC_ONE_PIP), "10.00");
    EXPECT_EQ(form.Text(IDC_PROFIT_LOSS), "2.000 : 1");
}

} // namespace
} // namespace calc::test
