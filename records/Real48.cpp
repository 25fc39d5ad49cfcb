/*
 * Converts between double and the 6-byte real by splitting a value into exponent, fraction and
 * sign and packing them, or the reverse.
 */
#include "records/Real48.h"

#include <cmath>

namespace {

constexpr int ExponentBias = 129;
constexpr int FractionBits = 39;
constexpr quint64 FractionLimit = quint64(1) << FractionBits;
constexpr quint8 SignBit = 0x80;

std::array<quint8, 6> pack(int exponent, quint64 fraction, bool negative)
{
    std::array<quint8, 6> bytes{};
    bytes[0] = quint8(exponent);
    for (int i = 1; i <= 5; ++i)
        bytes[i] = quint8(fraction >> (8 * (i - 1)));
    // The fraction stays below 2^39, so this bit is free for the sign.
    if (negative)
        bytes[5] |= SignBit;
    return bytes;
}

}  // namespace

std::array<quint8, 6> encodeReal48(double value)
{
    if (std::isnan(value) || value == 0)
        return {};
    const bool negative = std::signbit(value);
    if (std::isinf(value))
        return pack(255, FractionLimit - 1, negative);

    // frexp gives m in [0.5, 1); the format wants 1.f, so m * 2^e = 2m * 2^(e-1).
    int e = 0;
    const double m = std::frexp(std::fabs(value), &e);
    // For 1000, frexp gives 0.9765625 and e = 10, so the stored exponent is 138 and the fraction
    // 0.953125 * 2^39.
    int exponent = e - 1 + ExponentBias;
    quint64 fraction = quint64(std::nearbyint((2 * m - 1) * double(FractionLimit)));
    // Rounding can reach a full 1.0, as just below 2; it carries into the exponent.
    if (fraction == FractionLimit) {
        fraction = 0;
        ++exponent;
    }
    if (exponent < 1)
        return {};
    if (exponent > 255)
        return pack(255, FractionLimit - 1, negative);
    return pack(exponent, fraction, negative);
}

double decodeReal48(const quint8 bytes[6])
{
    if (bytes[0] == 0)
        return 0;
    // The sign is masked off before the fraction is built from its top byte down.
    quint64 fraction = bytes[5] & ~SignBit;
    for (int i = 4; i >= 1; --i)
        fraction = (fraction << 8) | bytes[i];
    const double magnitude = std::ldexp(1 + double(fraction) / double(FractionLimit), bytes[0] - ExponentBias);
    return (bytes[5] & SignBit) ? -magnitude : magnitude;
}
