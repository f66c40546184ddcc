// Digests against published test vectors.

#include <gtest/gtest.h>

#include "engine/core/Hash.h"

namespace {

// Checks that Md5Hex and HmacSha256Hex return lowercase hex text equal to known digests, the empty
// string included; HmacSha256Hex takes the key first, then the message.
TEST(Hash, Md5AndHmacSha256MatchTheirReferenceVectors) {
    EXPECT_EQ(engine::Hash::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(engine::Hash::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(engine::Hash::Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(engine::Hash::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

}  // namespace
