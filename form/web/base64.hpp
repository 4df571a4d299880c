#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Base64 (RFC 4648), for the module the page carries and for the digests
// that its Content-Security-Policy and its offline copy name.
namespace web {

// Bytes: chars or std::uint8_t, each taken as one byte.
template <typename Bytes>
std::string base64(const Bytes& bytes)
{
    static constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const auto byte = [&](std::size_t i) { return std::uint32_t{static_cast<std::uint8_t>(bytes.at(i))}; };
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        const std::uint32_t group = (byte(i) << 16) | (left > 1 ? byte(i + 1) << 8 : 0) | (left > 2 ? byte(i + 2) : 0);
        text += kDigits[(group >> 18) & 63];
        text += kDigits[(group >> 12) & 63];
        text += left > 1 ? kDigits[(group >> 6) & 63] : '=';
        text += left > 2 ? kDigits[group & 63] : '=';
    }
    return text;
}

}  // namespace web
