/*
 * Turns session settings into a short class code and back, and derives a session's random seed
 * from the same settings. packed lays the models, level, exercise count and seed into one word.
 * mix scrambles that word reversibly within the code's bits, and classCode writes it five bits per
 * character, most significant first. readClassCode undoes these steps in the opposite order.
 * sessionSeed hands the unmixed word to the random side, where SessionRandom turns its state into
 * a stream of draws.
 */
#include "classcode.h"

#include "anagrams/multisetinput.h"

namespace Practice {
namespace {

constexpr int CodeBits = 5 * ClassCodeLength;
constexpr std::uint32_t CodeMask = (1u << CodeBits) - 1;
constexpr int LevelBit = 9;
constexpr int CountShift = 10;
constexpr int SeedShift = 15;

// Two odd multipliers and their inverses modulo 2^30 (Newton's iteration
// doubles the bits that are right at each step: 3, 6, …, 96).
constexpr std::uint32_t FirstMultiplier = 0x2C1B3C6Du & CodeMask;
constexpr std::uint32_t SecondMultiplier = 0x297A2D39u & CodeMask;

constexpr std::uint32_t inverseOf(std::uint32_t odd)
{
    // Starting from odd itself is already right to three bits, since every odd square is 1 modulo
    // 8. Only the low bits are kept in the end.
    std::uint64_t inverse = odd;
    for (int i = 0; i < 5; ++i)
        inverse *= 2 - std::uint64_t(odd) * inverse;
    return std::uint32_t(inverse) & CodeMask;
}

static_assert((std::uint64_t(FirstMultiplier) * inverseOf(FirstMultiplier) & CodeMask) == 1);
static_assert((std::uint64_t(SecondMultiplier) * inverseOf(SecondMultiplier) & CodeMask) == 1);

constexpr std::uint32_t multiply(std::uint32_t value, std::uint32_t multiplier)
{
    return std::uint32_t(std::uint64_t(value) * multiplier) & CodeMask;
}

// Each step is invertible on 30 bits: an odd multiplier, and a shift by at
// least half the width, which the same shift undoes.
constexpr std::uint32_t mix(std::uint32_t value)
{
    value = multiply(value, FirstMultiplier);
    value ^= value >> 15;
    value = multiply(value, SecondMultiplier);
    value ^= value >> 16;
    return value;
}

constexpr std::uint32_t unmix(std::uint32_t value)
{
    // unmix undoes mix's steps in reverse order: first the last xor-shift, then the second
    // multiplier through its inverse, then the first xor-shift and the first multiplier.
    value ^= value >> 16;
    value = multiply(value, inverseOf(SecondMultiplier));
    value ^= value >> 15;
    value = multiply(value, inverseOf(FirstMultiplier));
    return value;
}

static_assert(unmix(mix(0x12345678u & CodeMask)) == (0x12345678u & CodeMask));

constexpr std::uint32_t allModels = (1u << ModelCount) - 1;

std::uint32_t packed(const SessionSettings &settings)
{
    // The models take bits from 0, the level takes bit 9, exerciseCount − 1 takes bits 10..14 and
    // the seed starts at bit 15. For example, models 0b101, Larger, 10 exercises and seed 3 pack
    // to 5 + 512 + 9·1024 + 3·32768 = 108037.
    return std::uint32_t(settings.models) | (settings.level == Level::Larger ? 1u << LevelBit : 0u)
        | std::uint32_t(settings.exerciseCount - 1) << CountShift | std::uint32_t(settings.seed) << SeedShift;
}

SessionSettings unpacked(std::uint32_t bits)
{
    SessionSettings settings;
    settings.models = std::uint16_t(bits & allModels);
    settings.level = (bits >> LevelBit) & 1u ? Level::Larger : Level::Small;
    // Five bits give counts from 1 to 32.
    settings.exerciseCount = int((bits >> CountShift) & 31u) + 1;
    settings.seed = int(bits >> SeedShift);
    return settings;
}

} // namespace

bool isValid(const SessionSettings &settings)
{
    return settings.models != 0 && (settings.models & ~allModels) == 0 && settings.exerciseCount >= 1
        && settings.exerciseCount <= MaxSessionExercises && settings.seed >= 0 && settings.seed <= MaxSessionSeed;
}

std::string classCode(const SessionSettings &settings)
{
    const std::uint32_t value = mix(packed(settings));
    std::string code;
    for (int i = ClassCodeLength - 1; i >= 0; --i)
        code += ClassCodeAlphabet[(value >> (5 * i)) & 31u];
    return code;
}

ReadClassCode readClassCode(std::u32string_view text)
{
    ReadClassCode read;
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return read;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only ASCII letters are folded to upper case, and a non-ASCII character never matches the
        // alphabet.
        const char32_t c = text[i] >= U'a' && text[i] <= U'z' ? text[i] - U'a' + U'A' : text[i];
        const std::size_t digit = c < 128 ? ClassCodeAlphabet.find(char(c)) : std::string_view::npos;
        if (digit == std::string_view::npos) {
            read.fault = ClassCodeFault::UnknownCharacter;
            read.place = int(i);
            return read;
        }
        // The mask keeps value within the code's bits, however long the input is.
        value = (value << 5 | std::uint32_t(digit)) & CodeMask;
    }
    // Characters are checked before the length. So a bad character is reported with its place,
    // counted from the first non-blank, even in a code of the wrong length.
    if (text.size() != std::size_t(ClassCodeLength)) {
        read.fault = ClassCodeFault::WrongLength;
        return read;
    }
    read.settings = unpacked(unmix(value));
    // Any code of the right length unmixes to some settings; here only an empty model set is
    // refused.
    read.fault = read.settings.models == 0 ? ClassCodeFault::NoModel : ClassCodeFault::None;
    return read;
}

std::uint64_t sessionSeed(const SessionSettings &settings)
{
    // The seed is the packed settings before mixing, so two sessions with equal settings get equal
    // seeds.
    return packed(settings);
}

std::uint64_t SessionRandom::next()
{
    // Each call advances the state by a fixed step and scrambles a copy with xor-shifts and
    // multiplications, so one starting state always yields one sequence.
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::uint64_t SessionRandom::below(std::uint64_t bound)
{
    // 2^64 mod bound: turning away the draws below it leaves a whole
    // number of rounds of bound, so that each remainder is equally likely.
    const std::uint64_t turnedAway = (0 - bound) % bound;
    for (;;) {
        const std::uint64_t draw = next();
        if (draw >= turnedAway)
            return draw % bound;
    }
}

} // namespace Practice
