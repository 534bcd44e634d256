/*
 * Converts through a small bit buffer: bytes enter eight bits at a time and leave as six-bit
 * digits, and decoding goes the other way.
 */
#include "engine/os/storage/base64.h"

namespace lumbrel::Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char kPadding = '=';

}  // namespace

std::string Encode(ByteView bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        // Bits already written stay in the buffer above the waiting ones; the mask drops them.
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kAlphabet[bits >> (bitCount - 6) & 63];
    }
    // Fills the last digit with zero bits. The byte 0x4D gives 19, "T", then its last bits 01
    // become 010000, "Q", and padding makes "TQ==".
    if (bitCount > 0) text += kAlphabet[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += kPadding;
    return text;
}

Bytes Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return kWhiteSpace.find(c) != std::string_view::npos; });
    const bool isWhole = digits.size() % 4 == 0;
    // Takes off two at most, so a third padding character fails the alphabet check below.
    for (int i = 0; i < 2 && digits.ends_with(kPadding); ++i) digits.pop_back();
    if (!isWhole || digits.find_first_not_of(kAlphabet) != std::string::npos) {
        throw std::invalid_argument("The text is not Base64");
    }

    Bytes bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char digit : digits) {
        bits = bits << 6 | static_cast<unsigned>(kAlphabet.find(digit));
        // The cast drops bits already used. "TQ" holds 12 bits: one byte comes out and the last
        // four are ignored.
        if ((bitCount += 6) >= 8) bytes.push_back(static_cast<std::uint8_t>(bits >> (bitCount -= 8)));
    }
    return bytes;
}

}  // namespace lumbrel::Base64
