/*
 * Builds noise from a single integer hash that keeps no state, so a result depends only on the
 * coordinates and the seed. Smooth noise blends the hashes of the eight corners of a unit cell,
 * fractal noise adds up several layers of it, and cellular noise uses the hash to place points.
 * Changing the hash changes every picture that uses any of them.
 */
#include "Noise.h"

#include <algorithm>
#include <cmath>

namespace noise {

float hash(int x, int y, int z, std::uint32_t seed)
{
    // Unsigned arithmetic wraps by definition, and negative coordinates convert modulo 2^32. The
    // rotations between the inputs keep swapped coordinates from simply cancelling out.
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= std::uint32_t(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= std::uint32_t(y) * 0xC2B2AE35u;
    h = (h << 11) | (h >> 21);
    h ^= std::uint32_t(z) * 0x27D4EB2Fu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // A float holds 24 bits exactly, so keeping the top 24 gives at most 1 - 2^-24 and never
    // rounds up to 1.
    return float(h >> 8) / float(1u << 24);
}

static float fade(float t)
{
    // Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope at both ends, which hides the cell
    // borders.
    return t * t * t * (t * (t * 6 - 15) + 10);
}
static float lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

float value(float x, float y, float z, std::uint32_t seed)
{
    // floor and not a plain cast: -0.5 must fall in cell -1 with fraction 0.5, while a cast would
    // give cell 0.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y)), z0 = int(std::floor(z));
    const float fx = fade(x - x0), fy = fade(y - y0), fz = fade(z - z0);
    auto corner = [&](int dx, int dy, int dz) { return hash(x0 + dx, y0 + dy, z0 + dz, seed); };
    const float near = lerp(lerp(corner(0, 0, 0), corner(1, 0, 0), fx), lerp(corner(0, 1, 0), corner(1, 1, 0), fx), fy);
    const float far = lerp(lerp(corner(0, 0, 1), corner(1, 0, 1), fx), lerp(corner(0, 1, 1), corner(1, 1, 1), fx), fy);
    return lerp(near, far, fz);
}

float fractal(float x, float y, float z, std::uint32_t seed, int octaves)
{
    float sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += value(x, y, z, seed + std::uint32_t(i)) * weight;
        total += weight;
        // Slightly more than 2, so the cell borders of the layers don't line up.
        x *= 2.03f;
        y *= 2.03f;
        z *= 2.03f;
        weight *= 0.5f;
    }
    // Dividing by the summed weights, 1.75 for three octaves, keeps the range of value(). At least
    // one octave is required, or this is 0 / 0.
    return sum / total;
}

float cellular(float x, float y, float z, std::uint32_t seed)
{
    const int cx = int(std::floor(x)), cy = int(std::floor(y)), cz = int(std::floor(z));
    // Larger than any real result: the point in the own cell is at most √3 away.
    float best = 10;
    for (int dz = -1; dz <= 1; ++dz) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int ix = cx + dx, iy = cy + dy, iz = cz + dz;
                const float px = ix + hash(ix, iy, iz, seed);
                // The three coordinates use seed, seed + 1 and seed + 2, so seeds for unrelated
                // patterns should differ by 3 or more.
                const float py = iy + hash(ix, iy, iz, seed + 1);
                const float pz = iz + hash(ix, iy, iz, seed + 2);
                const float d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y) + (pz - z) * (pz - z));
                best = std::min(best, d);
            }
        }
    }
    return best;
}

}  // namespace noise
