/*
 * Checks ValueText's conversions between stored text and booleans or 32-bit integers, and the
 * RuntimeError raised on text it cannot read. Accepted boolean forms run as one parameterised
 * suite and refused forms as another, where each refusal is caught and its number and description
 * compared. The integer test mixes accepted text, refused text and one value just past the 32-bit
 * maximum, which raises a different error number.
 */
#include "shell/RuntimeError.h"
#include "shell/ValueText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct BoolCase
{
    const char *text;
    bool expected;
};

// Lets gtest print a case as its text in quotes, so a failing case such as " 0 " shows its spaces.
void PrintTo(const BoolCase &row, std::ostream *out)
{
    *out << '"' << row.text << '"';
}

class BoolConversion : public ::testing::TestWithParam<BoolCase>
{
};

TEST_P(BoolConversion, ReadsStoredText)
{
    EXPECT_EQ(ValueText::toBool(QString::fromLatin1(GetParam().text)), GetParam().expected);
}

// Case does not matter for the words. Any number other than zero reads as true, including -1 and
// 2.5, and surrounding spaces are allowed.
INSTANTIATE_TEST_SUITE_P(StoredForms, BoolConversion,
                         ::testing::Values(BoolCase{"True", true}, BoolCase{"False", false},
                                           BoolCase{"tRUE", true}, BoolCase{"FALSE", false},
                                           BoolCase{"1", true}, BoolCase{"0", false},
                                           BoolCase{"-1", true}, BoolCase{"2.5", true},
                                           BoolCase{" 0 ", false}));

class BoolMismatch : public ::testing::TestWithParam<const char *>
{
};

TEST_P(BoolMismatch, IsTypeMismatch)
{
    try {
        ValueText::toBool(QString::fromLatin1(GetParam()));
        // FAIL ends the test here, so reaching it means a refused text converted. A thrown
        // RuntimeError jumps past it to the checks.
        FAIL() << "converted " << GetParam();
    } catch (const RuntimeError &error) {
        EXPECT_EQ(error.number(), 13);
        EXPECT_EQ(error.description(), QStringLiteral("Type mismatch"));
    }
}

INSTANTIATE_TEST_SUITE_P(Garbage, BoolMismatch,
                         ::testing::Values("", "yes", "Tru", "1x", "abc", "0x10", "1e3", "nan"));

TEST(IntConversion, ReadsDecimalTextAndRefusesTheRest)
{
    EXPECT_EQ(ValueText::toInt32(QStringLiteral("60")), 60);
    EXPECT_EQ(ValueText::toInt32(QStringLiteral(" -5 ")), -5);
    EXPECT_EQ(ValueText::toInt32(QStringLiteral("2147483647")), 2147483647);
    // Decimal text with a fraction is accepted, unlike 60s: 60.5 yields 60.
    EXPECT_EQ(ValueText::toInt32(QStringLiteral("60.5")), 60);
    for (const char *garbage : {"abc", "x", "", "60s", "True"}) {
        try {
            ValueText::toInt32(QString::fromLatin1(garbage));
            // ADD_FAILURE rather than FAIL lets the loop go on to the remaining texts.
            ADD_FAILURE() << "converted " << garbage;
        } catch (const RuntimeError &error) {
            EXPECT_EQ(error.number(), 13) << garbage;
        }
    }
    try {
        // One past the maximum accepted above, this gives error number 6 instead of the
        // type-mismatch 13.
        ValueText::toInt32(QStringLiteral("2147483648"));
        ADD_FAILURE() << "converted an out-of-range number";
    } catch (const RuntimeError &error) {
        EXPECT_EQ(error.number(), 6);
    }
}

TEST(BoolText, WritesTrueAndFalse)
{
    EXPECT_EQ(ValueText::fromBool(true), QStringLiteral("True"));
    EXPECT_EQ(ValueText::fromBool(false), QStringLiteral("False"));
}

} // namespace
