/*
 * Turns the designer's JSON for the roulette table and the slot machine into plain structs,
 * checking each value as it is read. Small readers at the top handle one field each and report a
 * bad one through DataRecord::Fail, which ends the load. The two Read methods call them and then
 * check rules that span several fields, such as one speed staying below another. ChanceData::Load
 * opens the file and runs both, so the games receive either complete data or none.
 */
#include "chance/ChanceData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "engine/data/DesignerData.h"

namespace ll {
namespace {

// Pockets are numbered from 0, so the highest number a cell may cover is 36.
constexpr int kPockets = 37;
constexpr int kSymbols = 6;

// The ranges a designer value can take and still give a machine that plays: a step or a wait of
// more than a minute would hold the machine open, and forces, speeds and sizes far past these
// leave the screen or break the coins' physics.
constexpr float kLongestSeconds = 60.0F;
constexpr float kFarthest = 100'000.0F;
constexpr float kFastestTurn = 1'000.0F;
constexpr float kMostChance = 1'000'000.0F;
constexpr int64_t kHighestStake = 1'000'000'000;
constexpr int kHighestMultiple = 1'000;
constexpr int kOldestAge = 150;
constexpr int kMostLamps = 100;

std::string Span(int64_t lowest, int64_t highest) { return std::to_string(lowest) + " … " + std::to_string(highest); }

// Reads a list of whole numbers that must be present and not empty. It stops at the first bad
// element, and the message names the field, not the element's place in the list.
std::vector<int> Ints(const DataRecord& record, const std::string& field, int lowest, int highest) {
    // The conditional produces a temporary, either a copy of the field or a null, and the
    // reference keeps it alive until the function returns. A field that is absent and one written
    // as null therefore end in the same message.
    const nlohmann::json& value = record.Json().contains(field) ? record.Json().at(field) : nlohmann::json();
    if (value.is_null()) record.Fail(field, "is missing");
    if (!value.is_array() || value.empty()) record.Fail(field, "must be a list of whole numbers");
    std::vector<int> numbers;
    for (const auto& element : value) {
        if (!element.is_number_integer()) record.Fail(field, "must be a list of whole numbers");
        // Compared before narrowing: a number past int would otherwise wrap into the range.
        const bool inRange = element.is_number_unsigned() ? element.get<uint64_t>() <= static_cast<uint64_t>(highest)
                                                          : element.get<int64_t>() >= lowest && element.get<int64_t>() <= highest;
        if (!inRange) record.Fail(field, "must hold whole numbers within " + Span(lowest, highest));
        numbers.push_back(static_cast<int>(element.get<int64_t>()));
    }
    return numbers;
}

// Reads a list of exactly count numbers, so callers can index the result without checking its
// size.
std::vector<float> Floats(const DataRecord& record, const std::string& field, size_t count, float farthest) {
    const nlohmann::json& value = record.Json().contains(field) ? record.Json().at(field) : nlohmann::json();
    if (value.is_null()) record.Fail(field, "is missing");
    if (!value.is_array() || value.size() != count) record.Fail(field, "must be a list of " + std::to_string(count) + " numbers");
    std::vector<float> numbers;
    for (const auto& element : value) {
        if (!element.is_number()) record.Fail(field, "must be a list of " + std::to_string(count) + " numbers");
        const auto number = element.get<double>();
        // Written as a negated comparison so that a NaN, which fails every comparison, is refused
        // too. The limit applies to both signs: with farthest 1000, -1000 passes and -1000.5 does
        // not.
        if (!(std::fabs(number) <= static_cast<double>(farthest))) {
            const auto bound = static_cast<int64_t>(farthest);
            record.Fail(field, "must hold numbers within " + Span(-bound, bound));
        }
        numbers.push_back(static_cast<float>(number));
    }
    return numbers;
}

// For values that must not be 0, such as durations and sizes.
float Positive(const DataRecord& record, const std::string& field, float highest) {
    const float value = record.FloatWithin(field, 0.0F, highest);
    // Zero is refused here, and the negated test would catch a NaN as well.
    if (!(value > 0.0F)) record.Fail(field, "must be above 0");
    return value;
}

float NotNegative(const DataRecord& record, const std::string& field, float highest) {
    return record.FloatWithin(field, 0.0F, highest);
}

int IntWithin(const DataRecord& record, const std::string& field, int lowest, int highest) {
    // Kept in 64 bits until the range has been checked. Narrowed first, 4294967297 would turn into
    // 1 and pass as a valid small number.
    const int64_t value = record.Long(field);
    if (value < lowest || value > highest) record.Fail(field, "must be within " + Span(lowest, highest));
    return static_cast<int>(value);
}

int Age(const DataRecord& record) { return IntWithin(record, "minAge", 0, kOldestAge); }

RouletteCellData ReadCell(const DataRecord& record) {
    // The braces are evaluated from left to right, so with several bad fields the first one in
    // this order is reported.
    RouletteCellData cell{record.String("key"), record.String("kind"), IntWithin(record, "xBet", 1, kHighestMultiple),
                          Ints(record, "numbers", 0, kPockets - 1)};
    std::set<int> seen;
    for (int number : cell.numbers) {
        // insert reports false for a number already seen: the list 4, 7, 4 fails at its last
        // element with "holds 4 twice".
        if (!seen.insert(number).second) record.Fail("numbers", "holds " + std::to_string(number) + " twice");
    }
    return cell;
}

SlotResult ReadResult(const DataRecord& record) {
    SlotResult result;
    result.key = record.String("key");
    result.slotResultType = IntWithin(record, "slotResultType", 0, 4);
    result.is7 = record.Bool("is7");
    // The chance may be 0 for a single outcome. Nothing requires the chances to add up to 1 or
    // 100; SlotData::Read checks only that their sum is above 0.
    result.chance = NotNegative(record, "chance", kMostChance);
    return result;
}

}  // namespace

RouletteData RouletteData::Read(const DataRecord& record) {
    RouletteData data;
    data.minAge = Age(record);
    data.pauseBetweenChips = NotNegative(record, "pauseBetweenChips", kLongestSeconds);
    data.pauseBetweenCells = NotNegative(record, "pauseBetweenCells", kLongestSeconds);
    data.maxTChips = Positive(record, "maxTChips", kLongestSeconds);
    data.maxTCells = Positive(record, "maxTCells", kLongestSeconds);
    data.deepChips = NotNegative(record, "deepChips", 1.0F);
    data.deepCells = NotNegative(record, "deepCells", 1.0F);
    // The fields are numbered from 1 and the array from 0, so chipBets1 fills table 0 and
    // chipBets8 fills table 7.
    for (size_t t = 0; t < data.chipBets.size(); ++t) {
        const std::string field = "chipBets" + std::to_string(t + 1);
        data.chipBets[t] = Ints(record, field, 1, kHighestStake);
        // Roulette makes as many chips as the first table has values and later indexes other
        // tables with the same positions, so a shorter table would be read past its end. The first
        // table is compared with itself and passes.
        if (data.chipBets[t].size() != data.chipBets[0].size()) record.Fail(field, "must have one value per chip, as chipBets1");
    }
    data.keyBet = record.String("keyBet");
    data.keyCell = record.String("keyCell");
    data.keyStart = record.String("keyStart");
    data.keyWait = record.String("keyWait");
    std::set<std::string> keys;
    for (const DataRecord& cell : record.Objects("cells")) {
        data.cells.push_back(ReadCell(cell));
        // Keys must be unique because cellQueue and the console find a cell by its key and take
        // the first match. The failure is raised on the cell's own record, not on the table's.
        if (!keys.insert(data.cells.back().key).second) cell.Fail("key", "repeats another cell's key");
    }
    if (data.cells.empty()) record.Fail("cells", "must hold at least one cell");
    // Needs the full list of cells, so it comes after them. Each key is stored as its position:
    // with cells Red and Black in that order, "Black" becomes 1. The positions hold only while the
    // order of cells stays unchanged.
    for (const std::string& key : record.Strings("cellQueue")) {
        const auto found = std::find_if(data.cells.begin(), data.cells.end(), [&](const auto& cell) { return cell.key == key; });
        if (found == data.cells.end()) record.Fail("cellQueue", "names no cell '" + key + "'");
        data.cellQueue.push_back(static_cast<int>(found - data.cells.begin()));
    }
    return data;
}

SlotData SlotData::Read(const DataRecord& record) {
    SlotData data;
    data.minAge = Age(record);
    for (const DataRecord& result : record.Objects("results")) data.results.push_back(ReadResult(result));
    if (data.results.empty()) record.Fail("results", "must hold at least one outcome");
    float total = 0.0F;
    for (const SlotResult& result : data.results) total += result.chance;
    // One outcome with a chance is enough; if all were 0, no draw by chance could pick any.
    if (!(total > 0.0F)) record.Fail("results", "must give some outcome a chance above 0");
    for (size_t reel = 0; reel < 4; ++reel) {
        const std::string n = std::to_string(reel + 1);
        data.minT[reel] = NotNegative(record, "minT" + n, kLongestSeconds);
        data.maxT[reel] = NotNegative(record, "maxT" + n, kLongestSeconds);
        // Equal times are allowed and leave the reel no spread.
        if (data.maxT[reel] < data.minT[reel]) record.Fail("maxT" + n, "must not be below minT" + n);
    }
    data.timeToStart = Positive(record, "timeToStart", kLongestSeconds);
    data.timeToWait = NotNegative(record, "timeToWait", kLongestSeconds);
    data.maxSpeed = Positive(record, "maxSpeed", kFarthest);
    data.copySpeed = NotNegative(record, "copySpeed", kFarthest);
    // Strictly below: a copySpeed equal to maxSpeed is refused as well.
    if (data.copySpeed >= data.maxSpeed) record.Fail("copySpeed", "must be below maxSpeed");
    data.maxCopyAlfa = NotNegative(record, "maxCopyAlfa", 0.5F);
    data.offset = Positive(record, "offset", kFarthest);
    data.border = Positive(record, "border", kFarthest);
    if (data.border >= data.offset) record.Fail("border", "must be below offset");
    // Six symbols at 140 each need 840, so an offset of 840 passes and 839 fails.
    if (data.offset < 140.0F * kSymbols) record.Fail("offset", "must leave room for the six symbols, 140 apart");
    data.lampDelay = Positive(record, "lampDelay", kLongestSeconds);
    data.lamps = IntWithin(record, "lamps", 1, kMostLamps);

    CoinData& coins = data.coins;
    const auto position = Floats(record, "coinDPosition", 2, kFarthest);
    coins.dPosition = {position[0], position[1]};
    coins.dFYmin = record.FloatWithin("coinDFYmin", -kFarthest, kFarthest);
    const auto force = Floats(record, "coinDForce", 2, kFarthest);
    coins.dForce = {force[0], force[1]};
    // Can be checked only once coinDForce is read, since the limit is its second number. Equal
    // values pass.
    if (coins.dFYmin > coins.dForce.y) record.Fail("coinDFYmin", "must not be above the upward force of coinDForce");
    // The three numbers are taken in the order x, y, z, and each may be negative to turn the other
    // way.
    const auto angle = Floats(record, "coinDAngle", 3, kFastestTurn);
    coins.dAngleX = angle[0];
    coins.dAngleY = angle[1];
    coins.dAngleZ = angle[2];
    coins.delay = NotNegative(record, "coinDelay", kLongestSeconds);
    coins.radius = Positive(record, "coinRadius", kFarthest);
    coins.lifetime = Positive(record, "coinLifetime", kLongestSeconds);
    coins.gravity = Positive(record, "coinGravity", kFarthest);
    return data;
}

ChanceData ChanceData::Load() {
    const DataRecord file = DataRecord::LoadFile("data/chance.json");
    // Roulette is read first, so its errors surface before those of the slot machine. The results
    // own copies of their values, and the file record can go when the function returns.
    return {RouletteData::Read(file.Object("Roulette")), SlotData::Read(file.Object("SlotController"))};
}

}  // namespace ll
