/*
 * Halves a picture by mixing, for each new pixel, the four old ones around its centre. Places
 * works out the neighbours and weights along one axis; NextMipmap computes the columns once and
 * reuses them for every row. Weights are integers out of kWhole.
 */
#include "engine/render/mipmap.h"

namespace lumbrel {
namespace {

constexpr int kWhole = 256;

// The two old pixels of a line that a new one lies between. Half-way, unless the line's length is odd.
struct Between {
    int first, second;
    int share;  // of the second, out of kWhole

    int Mix(int a, int b) const { return a * (kWhole - share) + b * share; }
};

std::vector<Between> Places(int oldCount, int newCount) {
    std::vector<Between> places;
    for (int i = 0; i < newCount; ++i) {
        // The new pixel's centre in old pixels, times 256. From 4 pixels to 2, the first lands at
        // 0.5, so 128: pixels 0 and 1, half each. From 5 to 2 it lands at 0.75, so 192: a quarter
        // of pixel 0 and three quarters of pixel 1.
        const int at = static_cast<int>(kWhole * ((i + 0.5) * oldCount / newCount - 0.5));
        // The clamp serves a line of one pixel, which has no second neighbour and mixes with
        // itself.
        places.push_back({at / kWhole, std::min(at / kWhole + 1, oldCount - 1), at % kWhole});
    }
    return places;
}

}  // namespace

Bytes NextMipmap(ByteView pixels, Vec2i size, int channels) {
    const Vec2i half = NextMipmapSize(size);
    const std::vector<Between> columns = Places(size.x, half.x);
    Bytes result(half.x * half.y * channels);
    std::uint8_t* next = result.data();
    for (const Between row : Places(size.y, half.y)) {
        const std::uint8_t* const low = &pixels[row.first * size.x * channels];
        const std::uint8_t* const high = &pixels[row.second * size.x * channels];
        for (const Between column : columns) {
            for (int channel = 0; channel < channels; ++channel) {
                const int left = column.first * channels + channel,
                          right = column.second * channels + channel;
                // Two mixes scale the sum by 256 * 256, and at most 255 * 65536 still fits an int.
                // Adding half of the divisor rounds to the nearest value.
                const int sum =
                    row.Mix(column.Mix(low[left], low[right]), column.Mix(high[left], high[right]));
                *next++ = (sum + kWhole * kWhole / 2) / (kWhole * kWhole);
            }
        }
    }
    return result;
}

}  // namespace lumbrel
