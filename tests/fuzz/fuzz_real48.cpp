// The first 6 bytes decode to a finite value within their exponent's range
// that encodes back to the same bytes; the next 8, taken as a double, encode
// to the nearest value the format holds, saturating at its ends.

#include "FuzzCheck.h"

#include "records/HallOfFame.h"
#include "records/Real48.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr size_t RealSize = 6;
constexpr size_t DoubleSize = 8;
// (2 - 2^-39) * 2^126 and 2^-128: the largest and smallest magnitudes held.
const double Largest = std::ldexp(2 - std::ldexp(1.0, -39), 126);
const double Smallest = std::ldexp(1.0, -128);

void checkDecoded(const uint8_t* bytes)
{
    const double value = decodeReal48(bytes);
    FUZZ_REQUIRE(pointsToInt(value) >= 0);
    if (bytes[0] == 0) {
        FUZZ_REQUIRE(value == 0);
        return;
    }
    FUZZ_REQUIRE(std::isfinite(value));
    FUZZ_REQUIRE(std::signbit(value) == ((bytes[5] & 0x80) != 0));
    const double low = std::ldexp(1.0, bytes[0] - 129);
    FUZZ_REQUIRE(std::fabs(value) >= low && std::fabs(value) < 2 * low);
    const auto again = encodeReal48(value);
    FUZZ_REQUIRE(std::equal(again.begin(), again.end(), bytes));
}

void checkEncoded(double value)
{
    const auto bytes = encodeReal48(value);
    const double stored = decodeReal48(bytes.data());
    if (std::isnan(value) || std::fabs(value) < Smallest / 2) {
        FUZZ_REQUIRE(stored == 0);
        return;
    }
    if (stored == 0) {
        FUZZ_REQUIRE(std::fabs(value) < Smallest);
        return;
    }
    FUZZ_REQUIRE(std::signbit(stored) == std::signbit(value));
    if (std::fabs(value) >= Largest)
        FUZZ_REQUIRE(std::fabs(stored) == Largest);
    else
        FUZZ_REQUIRE(std::fabs(stored - value) <= std::ldexp(std::fabs(value), -40));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < RealSize)
        return 0;
    checkDecoded(data);
    if (size < RealSize + DoubleSize)
        return 0;
    double value;
    std::memcpy(&value, data + RealSize, sizeof value);
    checkEncoded(value);
    return 0;
}
