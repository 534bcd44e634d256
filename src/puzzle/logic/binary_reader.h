// Reads the unsigned, little-endian numbers that level data is made of.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

namespace lumbrel::inline GameLogic {

// Level data that cannot be read, or a board that cannot be written. The message says why.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Does not own its bytes. Reading past their end throws RecordError.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }

    std::span<const std::uint8_t> ReadBytes(std::size_t count) {
        if (count > remaining()) throw RecordError("The data ends too early");
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }

    int ReadByte() { return ReadBytes(1)[0]; }

    int ReadUInt16() {
        const auto bytes = ReadBytes(2);
        return bytes[0] | bytes[1] << 8;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace lumbrel::inline GameLogic
