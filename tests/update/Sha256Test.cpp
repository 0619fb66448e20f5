#include "update/Sha256.h"

#include <gtest/gtest.h>

namespace {

// Published test vectors, fed whole and in pieces; the hash starts over after each result.
TEST(Sha256, MatchesKnownDigestsWholeOrInPiecesAndStartsOver)
{
    Sha256 hash;
    EXPECT_EQ(hash.hexResult(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    hash.addData("abc");
    EXPECT_EQ(hash.hexResult(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    for (const char *piece : { "abcdbcdecdefdefgefghfghighij", "hijkijkljklmklmnlmnomnopnopq" })
        hash.addData(piece);
    EXPECT_EQ(hash.hexResult(), "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    hash.addData("partial");
    hash.reset();
    hash.addData("abc");
    EXPECT_EQ(hash.hexResult(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

} // namespace
