/*
 * Checks the authenticated token cipher and its key parsing. A token carries two texts joined by a
 * NUL, sealed under a random key, and written as lowercase hex with the nonce first and the tag
 * last. decrypt gives an empty optional for any token that was changed, made under another key, or
 * is not well-formed hex of an allowed length.
 */
#include "qv3/TokenCipher.h"

#include <gtest/gtest.h>

#include <openssl/rand.h>

#include <stdexcept>

namespace {

// Fills the key with random bytes from OpenSSL, so tokens from one test are unreadable to any
// other key.
qv3::TokenKey randomKey()
{
    qv3::TokenKey::Bytes bytes {};
    RAND_bytes(bytes.data(), static_cast<int>(bytes.size()));
    return qv3::TokenKey(bytes);
}

TEST(TokenCipher, ReadsBackBothTextsExactly)
{
    const qv3::TokenCipher cipher(randomKey());
    // The cases cover empty texts, texts holding "||" and URL characters, UTF-8 and control bytes,
    // and a long first text beside a single 0xff byte.
    const std::pair<std::string, std::string> cases[] = {
        {"subscriber@example.com", "s3cret"},
        {"", ""},
        {"a@b.c||pass||word", "http://127.0.0.1:8750/reports/2004/Nov/Monitor05/a.PDF"},
        {"Jos\xC3\xA9@exemple.fr", "p\xC3\xA4ss w\xC3\xB6rd \r\n%&#"},
        {std::string(3000, 'x'), std::string(1, '\xff')},
    };
    for (const auto &[first, second] : cases) {
        const std::string token = cipher.encrypt(first, second);
        const auto texts = cipher.decrypt(token);
        ASSERT_TRUE(texts.has_value()) << first;
        EXPECT_EQ(texts->first, first);
        EXPECT_EQ(texts->second, second);
    }
}

TEST(TokenCipher, MakesLowercaseHexWithAFreshNonceEachTime)
{
    const qv3::TokenCipher cipher(randomKey());
    const std::string first = cipher.encrypt("a@b.c", "pw");
    const std::string second = cipher.encrypt("a@b.c", "pw");

    EXPECT_NE(first, second);
    EXPECT_NE(first.substr(0, 24), second.substr(0, 24)) << "the 96-bit nonce leads the token";
    // nonce + ("a@b.c" NUL "pw") + tag
    EXPECT_EQ(first.size(), 2u * (12 + 8 + 16));
    // Only lowercase hex digits appear; the uppercase form of a token is rejected further down.
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(TokenCipher, RefusesTokensThatAreAlteredForeignOrMalformed)
{
    const qv3::TokenCipher cipher(randomKey());
    const std::string token = cipher.encrypt("a@b.c", "pw");

    // One changed digit anywhere: in the nonce, the ciphertext or the tag.
    for (const std::size_t position : {std::size_t {0}, std::size_t {30}, token.size() - 1}) {
        std::string altered = token;
        // Flipping one hex digit changes one byte, and the tag check must catch it whether it
        // lands in the nonce (position 0), the ciphertext (30) or the tag (the last digit).
        altered[position] = altered[position] == '0' ? '1' : '0';
        EXPECT_FALSE(cipher.decrypt(altered).has_value()) << position;
    }
    // A token made under one key must not open under a fresh random key.
    EXPECT_FALSE(qv3::TokenCipher(randomKey()).decrypt(token).has_value());

    std::string upper = token;
    for (char &c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Rejected forms: empty, non-hex, odd length, 56 digits (shorter than the 58 that even two
    // empty texts give: 12 nonce bytes, 1 separator, 16 tag), uppercase hex, and an even-length
    // run two digits past MaxTokenLength.
    const std::string malformed[] = {"", "zz", token.substr(1), token.substr(0, 56), upper,
                                     std::string(qv3::TokenCipher::MaxTokenLength + 2, 'a')};
    for (const std::string &text : malformed)
        EXPECT_FALSE(cipher.decrypt(text).has_value()) << text.substr(0, 40);
}

TEST(TokenCipher, RefusesTextsHoldingItsSeparator)
{
    const qv3::TokenCipher cipher(randomKey());
    // A NUL in either text would make the split on decrypt ambiguous, so encrypt throws instead.
    EXPECT_THROW(cipher.encrypt(std::string("a\0b", 3), "pw"), std::invalid_argument);
    EXPECT_THROW(cipher.encrypt("a@b.c", std::string("\0", 1)), std::invalid_argument);
}

TEST(TokenKey, TakesExactly64HexDigits)
{
    // fromHex takes exactly 64 hex digits in either case; 63 or 66 digits, or one non-hex
    // character, give an empty optional.
    EXPECT_TRUE(qv3::TokenKey::fromHex(std::string(64, 'a')).has_value());
    EXPECT_TRUE(qv3::TokenKey::fromHex(std::string(32, 'F') + std::string(32, '0')).has_value());
    EXPECT_FALSE(qv3::TokenKey::fromHex(std::string(63, 'a')).has_value());
    EXPECT_FALSE(qv3::TokenKey::fromHex(std::string(66, 'a')).has_value());
    EXPECT_FALSE(qv3::TokenKey::fromHex(std::string(63, 'a') + "g").has_value());
}

} // namespace
