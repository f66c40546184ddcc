/*
 * Computes MD5 and HMAC-SHA256 digests with Nettle: each call fills a context on its own stack,
 * takes out the raw digest and has Hex spell it as text, so calls share no mutable state.
 */
#include "engine/core/Hash.h"

#include <nettle/hmac.h>
#include <nettle/md5.h>
#include <nettle/sha2.h>

#include <array>

namespace engine {
namespace {
std::string Hex(const uint8_t* digest, size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        // High four bits first: 0xa7 gives 'a', then '7'.
        out += digits[digest[i] >> 4];
        out += digits[digest[i] & 15];
    }
    return out;
}
// Callers pass the length separately, so zero bytes inside the input are hashed like the rest.
const uint8_t* Bytes(std::string_view s) { return reinterpret_cast<const uint8_t*>(s.data()); }
}  // namespace

std::string Hash::Md5Hex(std::string_view bytes) {
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, bytes.size(), Bytes(bytes));
    std::array<uint8_t, MD5_DIGEST_SIZE> digest{};
    md5_digest(&ctx, digest.size(), digest.data());
    return Hex(digest.data(), digest.size());
}

std::string Hash::HmacSha256Hex(std::string_view key, std::string_view bytes) {
    hmac_sha256_ctx ctx;
    hmac_sha256_set_key(&ctx, key.size(), Bytes(key));
    hmac_sha256_update(&ctx, bytes.size(), Bytes(bytes));
    std::array<uint8_t, SHA256_DIGEST_SIZE> digest{};
    hmac_sha256_digest(&ctx, digest.size(), digest.data());
    return Hex(digest.data(), digest.size());
}

}  // namespace engine
