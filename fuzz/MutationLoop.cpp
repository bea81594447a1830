// The fuzz driver where libFuzzer is not available: the seeds, then a seeded loop of mutations of them
// (bytes flipped, inserted, removed, repeated, spliced from another seed, set to edge values), each handed
// to the target's LLVMFuzzerTestOneInput until the time or run budget ends. It takes libFuzzer's options
// that the tests and scripts/fuzz.sh use, so the same commands run under either.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// The target linked in defines this. Its return value is ignored and nothing here catches
// exceptions, so a fault shows by ending the process before the final count is printed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Input = std::vector<uint8_t>;

// A file that cannot be opened reads as an empty input and still counts as a seed.
Input ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder is read one level deep, and a path that is neither a folder nor a regular file adds
// nothing.
void AddSeeds(const std::filesystem::path& path, std::vector<Input>& seeds) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        for (const auto& entry : std::filesystem::directory_iterator(path, ignored)) {
            if (entry.is_regular_file()) seeds.push_back(ReadFile(entry.path()));
        }
    } else if (std::filesystem::is_regular_file(path, ignored)) {
        seeds.push_back(ReadFile(path));
    }
}

class Mutator {
public:
    explicit Mutator(uint64_t seed) : random_(seed) {}

    // The seeds must not be empty: Pick gives 0 for a count of 0, which would index past the end.
    // One to four steps are stacked on a copy, and the length is cut only after the last.
    Input Mutate(const std::vector<Input>& seeds) {
        Input input = seeds[Pick(seeds.size())];
        for (size_t steps = 1 + Pick(4); steps > 0; --steps) Step(input, seeds);
        if (input.size() > kLongest) input.resize(kLongest);
        return input;
    }

private:
    static constexpr size_t kLongest = 1 << 16;

    // The distribution's upper bound is inclusive, and a count of 0 is caught first because count
    // - 1 would wrap round to the largest size_t.
    size_t Pick(size_t count) { return count == 0 ? 0 : std::uniform_int_distribution<size_t>(0, count - 1)(random_); }
    uint8_t Byte() { return static_cast<uint8_t>(Pick(256)); }

    void Step(Input& input, const std::vector<Input>& seeds) {
        static constexpr uint8_t kEdges[] = {0x00, 0x7F, 0x80, 0xFF, 0xC0, 0xED, 0xF4, '"',  '\\', '{',
                                             '}',  '[',  ']',  ',',  ':',  '-',  '9',  '\n', '\'', '#'};
        // One past the last byte is allowed, so insertions can append; the cases that take bytes
        // from here on skip that position.
        const size_t at = Pick(input.size() + 1);
        switch (Pick(7)) {
            case 0:
                if (!input.empty()) input[Pick(input.size())] ^= static_cast<uint8_t>(1U << Pick(8));
                break;
            case 1: input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), Byte()); break;
            case 2:
                if (at < input.size()) {
                    const size_t length = 1 + Pick(std::min<size_t>(input.size() - at, 16));
                    input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                                input.begin() + static_cast<std::ptrdiff_t>(at + length));
                }
                break;
            case 3:
                if (at < input.size()) {
                    const size_t length = 1 + Pick(std::min<size_t>(input.size() - at, 32));
                    // Copied out first, because inserting invalidates iterators into the input.
                    // With "abcd", at 1, length 2 and two times, the result is "abcbcbcd".
                    const Input piece(input.begin() + static_cast<std::ptrdiff_t>(at),
                                      input.begin() + static_cast<std::ptrdiff_t>(at + length));
                    for (size_t times = 1 + Pick(8); times > 0; --times) {
                        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), piece.begin(), piece.end());
                    }
                }
                break;
            case 4: {
                const Input& other = seeds[Pick(seeds.size())];
                if (other.empty()) break;
                const size_t from = Pick(other.size());
                const size_t length = 1 + Pick(other.size() - from);
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), other.begin() + static_cast<std::ptrdiff_t>(from),
                             other.begin() + static_cast<std::ptrdiff_t>(from + length));
                break;
            }
            case 5:
                if (!input.empty()) input[Pick(input.size())] = kEdges[Pick(std::size(kEdges))];
                break;
            default: input.resize(Pick(input.size() + 1));
        }
    }

    // All choices draw from this one engine, so repeating a run takes the same seed number and the
    // same inputs in the same order.
    std::mt19937_64 random_;
};

// The name includes its '=', so "-runs=500" leaves "500" to convert. On a mismatch the value is
// untouched, which keeps main's defaults.
bool Option(const char* arg, const char* name, long long& value) {
    const size_t length = std::strlen(name);
    if (std::strncmp(arg, name, length) != 0) return false;
    value = std::atoll(arg + length);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    long long seconds = 10;
    long long runs = -1;
    long long seed = 1;
    std::vector<Input> seeds;
    for (int i = 1; i < argc; ++i) {
        long long ignored = 0;
        if (Option(argv[i], "-max_total_time=", seconds) || Option(argv[i], "-runs=", runs) || Option(argv[i], "-seed=", seed)) {
            continue;
        }
        if (argv[i][0] == '-' && Option(argv[i], "-", ignored)) continue;  // other libFuzzer options
        AddSeeds(argv[i], seeds);
    }
    if (seeds.empty()) seeds.emplace_back();
    long long done = 0;
    // The seeds run unchanged whatever the budgets, yet count towards -runs: with 30 seeds and
    // -runs=100, at most 70 mutations follow.
    for (const Input& input : seeds) {
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++done;
    }
    Mutator mutator(static_cast<uint64_t>(seed));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // A negative run count leaves only the time limit, which starts after the seeds have run.
    while ((runs < 0 || done < runs) && std::chrono::steady_clock::now() < end) {
        const Input input = mutator.Mutate(seeds);
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++done;
    }
    std::printf("stat::number_of_executed_units: %lld\n", done);
    return 0;
}
