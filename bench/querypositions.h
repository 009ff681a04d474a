#pragma once

#include <cstdint>
#include <vector>

// Positions spread over a listing of `count` entries by a fixed sequence,
// so that the queries follow no pattern a cache or a predictor could learn.
inline std::vector<std::int64_t> queryPositions(std::int64_t count)
{
    std::vector<std::int64_t> positions(4096);
    std::uint64_t state = 2024;
    for (std::int64_t &position : positions) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        position = std::int64_t((state >> 33) % std::uint64_t(count)) + 1;
    }
    return positions;
}
