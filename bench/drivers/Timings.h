/*
 * Collects durations in milliseconds and prints their count, median, 99th percentile and maximum.
 * At least one sample must have come in through time() or record() before report(), which sorts
 * the samples in place and reads the last as the maximum.
 */
#pragma once

#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

// Durations of one repeated action, reported as "name_pXX_ms value" lines.
class Timings {
public:
    template <class Action>
    void time(Action&& action)
    {
        const auto start = std::chrono::steady_clock::now();
        action();
        samples_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    void record(double ms) { samples_.push_back(ms); }

    void report(const char* name)
    {
        std::sort(samples_.begin(), samples_.end());
        std::printf("%s_count %zu\n", name, samples_.size());
        std::printf("%s_p50_ms %.4f\n", name, percentile(0.50));
        std::printf("%s_p99_ms %.4f\n", name, percentile(0.99));
        std::printf("%s_max_ms %.4f\n", name, samples_.back());
    }

private:
    // Nearest rank on the sorted samples.
    double percentile(double p) const
    {
        // Adding just under 1 before truncating rounds up: for 250 samples p99 gives 247.5, so
        // rank 248, index 247.
        const auto rank = std::size_t(p * double(samples_.size()) + 0.999999);
        return samples_[std::clamp<std::size_t>(rank, 1, samples_.size()) - 1];
    }

    std::vector<double> samples_;
};
