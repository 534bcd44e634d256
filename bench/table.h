// What the benchmarks have in common: the rows that they print, and how they sum up their samples.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace lumbrel {

class Table {
public:
    // `detail` gives the figures behind a ratio, which hold only for this machine and this run.
    void Row(std::string_view name, double measured, double most, std::string_view detail) {
        const bool isMet = measured <= most;
        fmt::print("{:<52} {:>8.3g} {:>8}  {:<6}  {}\n", name, measured, most, isMet ? "met" : "MISSED",
                   detail);
        std::fflush(stdout);
        isAllMet_ &= isMet;
    }

    int exitCode() const { return isAllMet_ ? EXIT_SUCCESS : EXIT_FAILURE; }

private:
    bool isAllMet_ = true;
};

class Samples {
public:
    void Add(double value) { values_.insert(std::ranges::upper_bound(values_, value), value); }

    // Adds the milliseconds that `work` takes.
    template <class Work>
    void Time(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    double least() const { return values_.front(); }
    double median() const { return values_[values_.size() / 2]; }
    double most() const { return values_.back(); }

private:
    std::vector<double> values_;
};

}  // namespace lumbrel
