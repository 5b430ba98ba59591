#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// splitmix64: small, fast, and the same sequence with every compiler and library (the standard
// distributions are not), so generated data are the same on every run and machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next();
    // 0 .. bound-1
    int below(int bound);
    bool chance(int percent);
    double unit();
    template <typename T, std::size_t N>
    const T& pick(const std::array<T, N>& items) { return items[std::size_t(below(int(N)))]; }

private:
    std::uint64_t m_state;
};
