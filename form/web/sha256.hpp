/*
 * Computes a SHA-256 digest in a single pass over a padded copy of the message; hex writes a
 * digest as 64 lowercase hexadecimal digits.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// SHA-256 (FIPS 180-4), for the page's Content-Security-Policy, which names
// its inline style and script by their digests, and for the offline copy,
// which names each file's digest and each version by one.
namespace web {

inline std::array<std::uint8_t, 32> sha256(std::string_view message)
{
    // The standard's 64 round constants, one added in each round.
    static constexpr std::array<std::uint32_t, 64> kRound = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    // The standard's initial hash words, which each block's result is added into.
    std::array<std::uint32_t, 8> hash = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    // Every call passes n between 2 and 25, so the shift by 32 - n never reaches 32.
    const auto rotr = [](std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };

    // The message, a 1 bit, zeros, and its length in bits: whole 64-byte blocks.
    std::string padded(message);
    // For example, "abc" (3 bytes) gets 0x80 at byte 3, zeros up to byte 56 and eight length
    // bytes, which makes one block. A 55-byte message needs no zeros, but a 56-byte one spills
    // into a second block of 128 bytes in all.
    padded += '\x80';
    while (padded.size() % 64 != 56) {
        padded += '\0';
    }
    // The length in bits, most significant byte first, fills the block's last eight bytes.
    const std::uint64_t bits = static_cast<std::uint64_t>(message.size()) * 8;
    for (int shift = 56; shift >= 0; shift -= 8) {
        padded += static_cast<char>((bits >> shift) & 0xff);
    }

    for (std::size_t block = 0; block < padded.size(); block += 64) {
        std::array<std::uint32_t, 64> w{};
        // The block's first 16 words, each read big-endian from four bytes.
        for (std::size_t i = 0; i < 16; ++i) {
            for (std::size_t b = 0; b < 4; ++b) {
                w.at(i) = (w.at(i) << 8) | static_cast<std::uint8_t>(padded[block + 4 * i + b]);
            }
        }
        // Extends the schedule to 64 words, each mixed from four earlier ones.
        for (std::size_t i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotr(w.at(i - 15), 7) ^ rotr(w.at(i - 15), 18) ^ (w.at(i - 15) >> 3);
            const std::uint32_t s1 = rotr(w.at(i - 2), 17) ^ rotr(w.at(i - 2), 19) ^ (w.at(i - 2) >> 10);
            w.at(i) = w.at(i - 16) + s0 + w.at(i - 7) + s1;
        }
        auto [a, b, c, d, e, f, g, h] = hash;
        for (std::size_t i = 0; i < 64; ++i) {
            const std::uint32_t t1 =
                h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound.at(i) + w.at(i);
            const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            h = g;
            g = f;
            f = e;
            // Only a and e take new values; the other six shift down one place.
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        const std::array<std::uint32_t, 8> round = {a, b, c, d, e, f, g, h};
        for (std::size_t i = 0; i < 8; ++i) {
            // Unsigned arithmetic makes each sum wrap modulo 2^32, as the standard requires.
            hash.at(i) += round.at(i);
        }
    }

    std::array<std::uint8_t, 32> digest{};
    for (std::size_t i = 0; i < 32; ++i) {
        // Big-endian output: byte i comes from word i/4, so i = 0 takes bits 24 to 31 and i = 3
        // takes bits 0 to 7.
        digest.at(i) = static_cast<std::uint8_t>(hash.at(i / 4) >> (24 - 8 * (i % 4)));
    }
    return digest;
}

inline std::string hex(const std::array<std::uint8_t, 32>& bytes)
{
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

}  // namespace web
