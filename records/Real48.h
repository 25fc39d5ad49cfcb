#pragma once

#include <QtGlobal>
#include <array>

// The 6-byte real of the hall-of-fame file: byte 0 is the biased exponent
// (0 means zero), bytes 1..5 a 39-bit fraction, least significant first,
// with the sign in the top bit of byte 5.

// NaN is stored as 0; magnitudes beyond the format's range saturate at its
// largest value, those below its smallest become 0.
std::array<quint8, 6> encodeReal48(double value);

double decodeReal48(const quint8 bytes[6]);
