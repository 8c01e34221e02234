/*
 * Issues and checks voice tokens. `MakeToken` and `FindFault` both rely on `Sign`, which hashes
 * the grant and expiry in their wire encoding, so any change to those fields' layout invalidates
 * tokens already issued.
 */
#include "net/protocol/VoiceToken.h"

#include <openssl/crypto.h>
#include <openssl/hmac.h>

#include <utility>

namespace skyvale::net::protocol::voice {
namespace {

std::int64_t UnixSeconds(WallTime time)
{
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

/// Empty when there is no key, or a name is too long to be sent.
Bytes Sign(std::string_view key, const Token& token)
{
    const std::optional<std::string> claims = Writer()(token.grant)(token.expires).Take();
    Bytes signature(SignatureBytes);
    // A failure leaves the signature empty, and `MakeToken` passes such a token on without an
    // error.
    if (key.empty() || !claims ||
        !HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(claims->data()), claims->size(), signature.data(), nullptr))
        signature.clear();
    return signature;
}

bool IsGenuine(const Token& token, std::string_view key)
{
    const Bytes expected = Sign(key, token);
    // The empty check matters because a failed `Sign` would otherwise match a token without a
    // signature. The sizes must agree before the comparison reads that many bytes from both.
    return !expected.empty() && token.signature.size() == expected.size() &&
           CRYPTO_memcmp(token.signature.data(), expected.data(), expected.size()) == 0;
}

} // namespace

Token MakeToken(std::string_view key, Grant grant, WallTime expires)
{
    Token token{std::move(grant), UnixSeconds(expires)};
    token.signature = Sign(key, token);
    return token;
}

std::optional<std::string> FindFault(const Token& token, std::string_view key, const Grant& wanted, WallTime now)
{
    if (key.empty())
        return "This server has no voice key";
    if (!IsGenuine(token, key))
        return "The token's signature is wrong";
    // The expiry second itself no longer counts: a token that expires at 100 passes at 99 and
    // fails at 100.
    if (token.expires <= UnixSeconds(now))
        return "The token has expired";
    if (token.grant != wanted)
        return "The token is for another account or channel";
    return std::nullopt;
}

} // namespace skyvale::net::protocol::voice
