#pragma once

#include "exercise.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Class codes: six characters that give a whole session, the same on every
// machine and every build, so that a teacher can hand the same exercises to
// a class.
//
// A code holds everything: the models chosen, the level, the number of
// exercises and a seed. Its 30 bits, 5 for each character, are
//   bits 0–8    the models chosen, bit i for Model i (at least one)
//   bit 9       the level: 0 small numbers, 1 larger numbers
//   bits 10–14  the number of exercises less one (1 to 32)
//   bits 15–29  the seed
// mixed by a fixed invertible permutation of the 30-bit numbers, so that
// codes of the same settings do not look alike. The alphabet has the
// digits 2–9 and the letters without I and O (which read as 1 and 0):
// 23456789ABCDEFGHJKLMNPQRSTUVWXYZ. Codes are read in either case, with
// blanks around them ignored.
namespace Practice {

inline constexpr std::string_view ClassCodeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
inline constexpr int ClassCodeLength = 6;
inline constexpr int MaxSessionExercises = 32;
inline constexpr int DefaultSessionExercises = 10;
inline constexpr int MaxSessionSeed = (1 << 15) - 1;

struct SessionSettings
{
    // Bit i: Model i chosen.
    std::uint16_t models = (1u << ModelCount) - 1;
    Level level = Level::Small;
    int exerciseCount = DefaultSessionExercises;
    // 0 to MaxSessionSeed.
    int seed = 0;

    bool chooses(Model model) const { return (models >> int(model)) & 1u; }
    bool operator==(const SessionSettings &) const = default;
};

// Whether the settings can be written as a code: at least one model, 1 to
// MaxSessionExercises exercises, a seed in range.
bool isValid(const SessionSettings &settings);

// The code of valid settings, in capitals.
std::string classCode(const SessionSettings &settings);

enum class ClassCodeFault {
    None,
    Empty,
    // Not six characters.
    WrongLength,
    // A character outside the alphabet.
    UnknownCharacter,
    // Six characters of the alphabet that choose no model.
    NoModel,
};

struct ReadClassCode
{
    ClassCodeFault fault = ClassCodeFault::Empty;
    // For an unknown character: its place (from 0, after leading blanks).
    int place = -1;
    SessionSettings settings;

    bool ok() const { return fault == ClassCodeFault::None; }
};

ReadClassCode readClassCode(std::u32string_view text);

// The seed of the session's SessionRandom: the code's 30 bits before they
// are mixed, settings and seed together.
std::uint64_t sessionSeed(const SessionSettings &settings);

// SplitMix64, written out so that every build draws the same numbers, with
// its own mapping to a range: rejection of the draws past the largest
// multiple of the range's size, so that every value is equally likely.
class SessionRandom
{
public:
    explicit SessionRandom(std::uint64_t seed) : m_state(seed) { }

    std::uint64_t next();
    // A value from 0 to bound − 1; bound at least 1.
    std::uint64_t below(std::uint64_t bound);

private:
    std::uint64_t m_state;
};

} // namespace Practice
