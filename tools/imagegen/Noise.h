#pragma once

#include <cstdint>

// Deterministic noise from an integer hash: the same seed gives the same pictures on
// every machine.
namespace noise {

// Smooth value noise in 0..1.
float value(float x, float y, float z, std::uint32_t seed);

// Fractal sum of value noise, octaves at doubling frequency and halving weight, in 0..1.
float fractal(float x, float y, float z, std::uint32_t seed, int octaves);

// Distance from the point to the nearest of one random feature point per unit cell.
float cellular(float x, float y, float z, std::uint32_t seed);

// A hash of three integers in 0..1.
float hash(int x, int y, int z, std::uint32_t seed);

}  // namespace noise
