/*
 * Keeps a life's monthly samples in step with a compact text that can rebuild them. Append
 * compares a sample with the one before and writes a head character of flags, then a number for
 * each flagged field; Read walks the text with Reader, which undoes this sample by sample. Both
 * start from a default LifeSample and handle the fields in the same order, so a change to one side
 * needs the same change in the other. Reading stops at the first unsound sample and keeps those
 * before it.
 */
#include "foundation/LifeHistory.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace ll {
namespace {

// The text's first character names its format, so a later one can be told apart.
constexpr char FormatVersion = '1';
// A character's position is its value. Letter computes the inverse by hand, so the two must change
// together.
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// A character holds five bits of a number and, in its sixth, whether more characters follow.
constexpr unsigned DataBits = 5;
constexpr unsigned More = 1U << DataBits;
constexpr int MaxDigits = 13;  // 64 bits in fives

// What a sample's first character says follows it; a month after the last with nothing changed
// is that one character.
enum Field : unsigned { MoneyField = 1, HealthField = 2, MoodField = 4, SectionField = 8, MarksField = 16, GapField = 32 };

constexpr int MaxHalfPoints = 2000;
constexpr int MaxSection = 8;
constexpr int MaxMonth = 12 * 1000;

// Moves the sign into the lowest bit so that small changes either way stay short: 0, -1, 1, -2
// become 0, 1, 2, 3.
uint64_t ZigZag(int64_t value) { return (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63); }
int64_t UnZigZag(uint64_t value) { return static_cast<int64_t>(value >> 1) ^ -static_cast<int64_t>(value & 1); }

// Rounds to the nearest half point: 72.3 doubles to 144.6, becomes 145 and is kept as 72.5.
int HalfPoints(float value) { return static_cast<int>(std::lround(value * 2.0F)); }

// Writes the lowest five bits first. 40 is 8 with the More bit, then 1, giving "oB"; zero still
// takes one character, "A".
void PutNumber(std::string& text, uint64_t value) {
    do {
        const uint64_t digit = value & (More - 1);
        value >>= DataBits;
        text += Alphabet[digit | (value != 0 ? More : 0)];
    } while (value != 0);
}

int Letter(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

// Reads the samples one by one from a text, each against the one before.
class Reader {
public:
    // Only a view is held, so the text must outlive the reader.
    explicit Reader(std::string_view text) : text_(text) {}

    size_t Position() const { return at_; }
    bool AtEnd() const { return at_ >= text_.size(); }

    std::optional<LifeSample> Next(const LifeSample& last) {
        const std::optional<uint64_t> head = Digit();
        if (!head) return std::nullopt;
        // Fields without a flag carry over from the last sample; marks belong to a single month
        // and start empty.
        LifeSample sample = last;
        sample.marks = 0;
        const auto field = [&](Field f) { return (*head & f) != 0; };
        uint64_t step = 1;
        if (field(GapField) && !Number(step)) return std::nullopt;
        // The step is bounded on its own first, so that the cast and the sum after it cannot
        // overflow.
        if (step > MaxMonth || last.month + static_cast<int64_t>(step) > MaxMonth) return std::nullopt;
        sample.month = last.month + static_cast<int>(step);
        uint64_t value = 0;
        if (field(MoneyField)) {
            if (!Number(value)) return std::nullopt;
            // Added as unsigned, where wrapping is defined; it mirrors the unsigned subtraction in
            // Append, so even the widest jump in money comes back exactly.
            sample.money = static_cast<int64_t>(static_cast<uint64_t>(last.money) + static_cast<uint64_t>(UnZigZag(value)));
        }
        for (const auto& [flag, stat] : {std::pair{HealthField, &sample.health}, std::pair{MoodField, &sample.mood}}) {
            if (!field(flag)) continue;
            // A change lies between -2000 and 2000 half points, which ZigZag turns into at most
            // 4000.
            if (!Number(value) || value > 2 * MaxHalfPoints) return std::nullopt;
            const int halves = HalfPoints(*stat) + static_cast<int>(UnZigZag(value));
            if (halves < 0 || halves > MaxHalfPoints) return std::nullopt;
            *stat = static_cast<float>(halves) / 2.0F;
        }
        if (field(SectionField)) {
            // Section and marks are stored as they are, not as changes.
            if (!Number(value) || value > MaxSection) return std::nullopt;
            sample.section = static_cast<int>(value);
        }
        if (field(MarksField)) {
            if (!Number(value) || value > AllLifeMarks) return std::nullopt;
            sample.marks = static_cast<uint8_t>(value);
        }
        return sample;
    }

private:
    std::optional<uint64_t> Digit() {
        if (AtEnd()) return std::nullopt;
        const int letter = Letter(text_[at_++]);
        if (letter < 0) return std::nullopt;
        return static_cast<uint64_t>(letter);
    }

    // Reads what PutNumber wrote, lowest digit first. Fails when the text ends early, a character
    // is outside the alphabet, or the thirteenth digit still announces another.
    bool Number(uint64_t& value) {
        value = 0;
        for (int digit = 0; digit < MaxDigits; ++digit) {
            const std::optional<uint64_t> letter = Digit();
            if (!letter) return false;
            value |= (*letter & (More - 1)) << (DataBits * static_cast<unsigned>(digit));
            if ((*letter & More) == 0) return true;
        }
        return false;
    }

    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

LifeHistory LifeHistory::Read(std::string_view text, std::string& problem) {
    problem.clear();
    LifeHistory history;
    if (text.empty()) return history;
    if (text.front() != FormatVersion) {
        problem = "of an unknown format '" + std::string(1, text.front()) + "'; nothing of it was read";
        return history;
    }
    // The cut may split a sample; its remainder then fails to parse, and the message set here
    // stays because later ones are written only when problem is empty.
    if (text.size() > MaxTextSize) {
        problem = "of " + std::to_string(text.size()) + " characters, more than a life's " + std::to_string(MaxTextSize);
        text = text.substr(0, MaxTextSize);
    }
    // The text is rebuilt from accepted samples only, so it ends exactly where samples_ does and
    // Append can continue from there.
    history.text_ = FormatVersion;
    Reader reader(text.substr(1));
    LifeSample last;
    while (!reader.AtEnd()) {
        if (history.Full()) {
            if (problem.empty()) problem = "of more than " + std::to_string(MaxSamples) + " months";
            break;
        }
        const size_t start = reader.Position();
        const std::optional<LifeSample> sample = reader.Next(last);
        if (!sample) {
            // Start leaves out the format character and counts from 0, so the first sample is at
            // character 2.
            if (problem.empty()) problem = "damaged at character " + std::to_string(start + 2);
            break;
        }
        history.samples_.push_back(*sample);
        last = *sample;
        history.text_.append(text.substr(1 + start, reader.Position() - start));
    }
    if (!problem.empty()) problem += "; kept its first " + std::to_string(history.samples_.size()) + " months";
    return history;
}

bool LifeHistory::Append(const LifeSample& sample) {
    const LifeSample last = samples_.empty() ? LifeSample{} : samples_.back();
    // Refused before anything is changed. The same month again is accepted, with a step of 0; in
    // an empty history the last month is 0, so a negative one is refused.
    if (Full() || sample.month < last.month || sample.month > MaxMonth) return false;
    if (text_.empty()) text_ = FormatVersion;
    // Rounding and clamping come before the differences, so the sample in memory equals the one
    // Read will rebuild and rounding errors do not add up over the months.
    LifeSample kept = sample;
    kept.health = static_cast<float>(std::clamp(HalfPoints(sample.health), 0, MaxHalfPoints)) / 2.0F;
    kept.mood = static_cast<float>(std::clamp(HalfPoints(sample.mood), 0, MaxHalfPoints)) / 2.0F;
    kept.section = std::clamp(sample.section, 0, MaxSection);
    kept.marks = sample.marks & AllLifeMarks;

    const int step = kept.month - last.month;
    const uint64_t moneyStep =
        ZigZag(static_cast<int64_t>(static_cast<uint64_t>(kept.money) - static_cast<uint64_t>(last.money)));
    const int healthStep = HalfPoints(kept.health) - HalfPoints(last.health);
    const int moodStep = HalfPoints(kept.mood) - HalfPoints(last.mood);
    unsigned head = 0;
    // A step of 1 is the default and costs nothing; a step of 0 needs the flag as well.
    if (step != 1) head |= GapField;
    if (moneyStep != 0) head |= MoneyField;
    if (healthStep != 0) head |= HealthField;
    if (moodStep != 0) head |= MoodField;
    if (kept.section != last.section) head |= SectionField;
    if (kept.marks != 0) head |= MarksField;
    // All six flags make 63, the alphabet's last position. If only money changes the next month,
    // from 500 to 450, the head is 1, "B", and -50 becomes 99, "jD", so the month is stored as
    // "BjD".
    text_ += Alphabet[head];
    // The numbers must follow in the order in which Reader::Next takes them, as nothing but the
    // head tells them apart.
    if ((head & GapField) != 0) PutNumber(text_, static_cast<uint64_t>(step));
    if ((head & MoneyField) != 0) PutNumber(text_, moneyStep);
    if ((head & HealthField) != 0) PutNumber(text_, ZigZag(healthStep));
    if ((head & MoodField) != 0) PutNumber(text_, ZigZag(moodStep));
    if ((head & SectionField) != 0) PutNumber(text_, static_cast<uint64_t>(kept.section));
    if ((head & MarksField) != 0) PutNumber(text_, kept.marks);
    samples_.push_back(kept);
    return true;
}

}  // namespace ll
