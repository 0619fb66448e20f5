/*
 * Checks the digit table that turns two-digit groups in a token into capital letters, and the undo
 * step that turns them back. One test checks the table's shape. One fixes the order of replacement
 * with worked inputs. One sends random cipher tokens and digit-heavy strings through apply and
 * then undo, and expects each to come back exactly.
 */
#include "qv3/PdfDigitTable.h"
#include "qv3/TokenCipher.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <set>

namespace {

// Each entry maps a two-digit group to one letter from G to Z, and lowercase hex never contains
// those letters, so undo can tell a replaced letter from token text. Ten distinct groups and ten
// distinct letters make the mapping one-to-one.
TEST(PdfDigitTable, HasTenDistinctDigitGroupsAndCapitalLetters)
{
    std::set<std::string> groups;
    std::set<char> letters;
    for (const qv3::DigitReplacement &replacement : qv3::PdfDigitTable) {
        const std::string digits = replacement.digits;
        ASSERT_EQ(digits.size(), 2u);
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(digits[0]))
                    && std::isdigit(static_cast<unsigned char>(digits[1])));
        EXPECT_TRUE(replacement.letter >= 'G' && replacement.letter <= 'Z')
            << "a letter that hexadecimal never uses: " << replacement.letter;
        groups.insert(digits);
        letters.insert(replacement.letter);
    }
    EXPECT_EQ(groups.size(), 10u);
    EXPECT_EQ(letters.size(), 10u);
}

TEST(PdfDigitTable, ReplacesEachGroupInTableOrderOnTheResultOfTheOneBefore)
{
    // Each group is replaced over the whole string before the next table entry runs, so "7318"
    // becomes "KR" and a repeated group, as in "73731", is replaced at both places.
    EXPECT_EQ(qv3::applyPdfDigitTable("7318"), "KR");
    EXPECT_EQ(qv3::applyPdfDigitTable("73731"), "KK1");
    EXPECT_EQ(qv3::applyPdfDigitTable("0599ab"), "T99ab");
    // An earlier group takes digits that a later one would have used.
    EXPECT_EQ(qv3::applyPdfDigitTable("184"), "R4");
    EXPECT_EQ(qv3::applyPdfDigitTable("5960"), "5W0");
    // Text that holds no listed group passes through unchanged.
    EXPECT_EQ(qv3::applyPdfDigitTable("abcdef"), "abcdef");
}

TEST(PdfDigitTable, UndoGivesBackEveryTokenExactly)
{
    qv3::TokenKey::Bytes bytes {};
    bytes.fill(7);
    const qv3::TokenCipher cipher {qv3::TokenKey(bytes)};
    std::mt19937 generator(20041105);
    std::uniform_int_distribution<int> length(0, 60);
    std::uniform_int_distribution<int> digit(0, 15);

    for (int i = 0; i < 2000; ++i) {
        std::string text;
        for (int n = length(generator); n > 0; --n)
            text += "0123456789abcdef"[digit(generator)];
        // Tokens come from a real cipher, so undo is tested on the hex it will actually receive;
        // the fixed seed makes the 2000 cases repeatable.
        const std::string token = cipher.encrypt(text, "http://127.0.0.1/reports/" + text);
        ASSERT_EQ(qv3::undoPdfDigitTable(qv3::applyPdfDigitTable(token)), token);
        // Digit runs full of the table's groups, overlapping and back to back.
        const std::string digits = text + "7373184205960596312784597318";
        ASSERT_EQ(qv3::undoPdfDigitTable(qv3::applyPdfDigitTable(digits)), digits);
    }
}

} // namespace
