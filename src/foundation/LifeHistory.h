#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

// What happened in a month that the chart of a life marks with an icon. Stored as bits, so the
// values never change.
enum class LifeMark : uint8_t { CareerStep = 1, Home = 2, Car = 4, Revival = 8, BigWin = 16 };
constexpr uint8_t AllLifeMarks = 31;

// The life as it stood at the end of one game month.
struct LifeSample {
    int month = 0;  // months of age
    int64_t money = 0;
    float health = 0.0F;  // kept to half a point
    float mood = 0.0F;
    int section = 0;  // the main job's section, 1 to 8; 0 without a job
    uint8_t marks = 0;

    bool Has(LifeMark mark) const { return (marks & static_cast<uint8_t>(mark)) != 0; }
};

// A life's story, one sample a month, kept in the slot as one short text. The text grows by
// appending: each sample is written as what changed since the one before, in characters of a
// 64-letter alphabet, so a 72-year life takes a few kilobytes and a month costs a few characters.
// A text that is damaged or longer than a life can be is read as far as it is sound.
class LifeHistory {
public:
    // A hundred years of months: more than the longest life without a boost, and the bound of what
    // is kept and read.
    static constexpr int MaxSamples = 1200;
    // More than the longest text MaxSamples can take (every field changed, money by the most it can).
    static constexpr size_t MaxTextSize = MaxSamples * 32;

    LifeHistory() = default;
    // Reads a stored text; problem is left empty when all of it was sound, else says what was wrong
    // and where reading stopped.
    static LifeHistory Read(std::string_view text, std::string& problem);

    const std::vector<LifeSample>& Samples() const { return samples_; }
    bool Empty() const { return samples_.empty(); }
    bool Full() const { return samples_.size() >= MaxSamples; }
    // The text that holds the samples, as the store keeps it.
    const std::string& Text() const { return text_; }
    // Adds a month: false when the history is full or the month comes before the last one.
    bool Append(const LifeSample& sample);

private:
    std::vector<LifeSample> samples_;
    std::string text_;
};

}  // namespace ll
