/*
 * Turns the JSON settings of the roulette table and the slot machine into checked structures. Load
 * opens the file and hands one object to each Read, which pulls its fields through small helpers
 * that refuse wrong types and ranges. A bad value is reported through Fail on the record that
 * holds it, and the code after such a check relies on Fail not returning. Some checks compare
 * fields with each other, so the order of reading matters: cells come before cellQueue, and
 * maxSpeed before copySpeed.
 */
#include "chance/ChanceData.h"

#include <algorithm>
#include <set>

#include "engine/data/DesignerData.h"

namespace ll {
namespace {

constexpr int kPockets = 37;
constexpr int kSymbols = 6;

// Reads a list that must exist and hold at least one whole number. An absent field is replaced by
// a JSON null, so absent and explicit null give the same message. The conditional yields a copy,
// which the reference keeps alive until the function ends.
std::vector<int> Ints(const DataRecord& record, const std::string& field) {
    const nlohmann::json& value = record.Json().contains(field) ? record.Json().at(field) : nlohmann::json();
    if (value.is_null()) record.Fail(field, "is missing");
    if (!value.is_array() || value.empty()) record.Fail(field, "must be a list of whole numbers");
    std::vector<int> numbers;
    for (const auto& element : value) {
        if (!element.is_number_integer()) record.Fail(field, "must be a list of whole numbers");
        numbers.push_back(element.get<int>());
    }
    return numbers;
}

// The length must equal count exactly, so a two-part vector given three entries is refused. Whole
// numbers are accepted as well: [3, 0.5] gives 3.0 and 0.5.
std::vector<float> Floats(const DataRecord& record, const std::string& field, size_t count) {
    const nlohmann::json& value = record.Json().contains(field) ? record.Json().at(field) : nlohmann::json();
    if (value.is_null()) record.Fail(field, "is missing");
    if (!value.is_array() || value.size() != count) record.Fail(field, "must be a list of " + std::to_string(count) + " numbers");
    std::vector<float> numbers;
    for (const auto& element : value) {
        if (!element.is_number()) record.Fail(field, "must be a list of " + std::to_string(count) + " numbers");
        numbers.push_back(element.get<float>());
    }
    return numbers;
}

float Positive(const DataRecord& record, const std::string& field) {
    const float value = record.Float(field);
    // The negated comparison also turns away NaN, which a test for value <= 0 would let through.
    if (!(value > 0.0F)) record.Fail(field, "must be above 0");
    return value;
}

float NotNegative(const DataRecord& record, const std::string& field) {
    const float value = record.Float(field);
    if (!(value >= 0.0F)) record.Fail(field, "must not be below 0");
    return value;
}

int Age(const DataRecord& record) {
    const int age = record.Int("minAge");
    if (age < 0) record.Fail("minAge", "must not be below 0");
    return age;
}

RouletteCellData ReadCell(const DataRecord& record) {
    // Braced initialisers run left to right, so a cell with several bad fields is reported for the
    // first of key, kind, xBet and numbers.
    RouletteCellData cell{record.String("key"), record.String("kind"), record.Int("xBet"), Ints(record, "numbers")};
    if (cell.xBet < 1) record.Fail("xBet", "must be 1 or more");
    std::set<int> seen;
    for (int number : cell.numbers) {
        // With 37 pockets the accepted numbers run from 0 to 36.
        if (number < 0 || number >= kPockets) record.Fail("numbers", "holds " + std::to_string(number) + ", which is on no pocket");
        // The second part of insert's result is false when the number was already in the set, so
        // 1, 2, 1 fails at the last entry.
        if (!seen.insert(number).second) record.Fail("numbers", "holds " + std::to_string(number) + " twice");
    }
    return cell;
}

SlotResult ReadResult(const DataRecord& record) {
    SlotResult result;
    result.key = record.String("key");
    result.slotResultType = record.Int("slotResultType");
    if (result.slotResultType < 0 || result.slotResultType > 4) record.Fail("slotResultType", "must be 0 to 4");
    result.is7 = record.Bool("is7");
    result.chance = NotNegative(record, "chance");
    return result;
}

}  // namespace

RouletteData RouletteData::Read(const DataRecord& record) {
    RouletteData data;
    data.minAge = Age(record);
    data.pauseBetweenChips = NotNegative(record, "pauseBetweenChips");
    data.pauseBetweenCells = NotNegative(record, "pauseBetweenCells");
    data.maxTChips = Positive(record, "maxTChips");
    data.maxTCells = Positive(record, "maxTCells");
    data.deepChips = NotNegative(record, "deepChips");
    data.deepCells = NotNegative(record, "deepCells");
    // The index counts from 0 but the field names from 1: chipBets1 fills chipBets[0] and
    // chipBets8 fills chipBets[7]. The first table sets the length the others must match, so a
    // chip's position is valid in whichever table is used.
    for (size_t t = 0; t < data.chipBets.size(); ++t) {
        const std::string field = "chipBets" + std::to_string(t + 1);
        data.chipBets[t] = Ints(record, field);
        if (data.chipBets[t].size() != data.chipBets[0].size()) record.Fail(field, "must have one value per chip, as chipBets1");
        if (std::any_of(data.chipBets[t].begin(), data.chipBets[t].end(), [](int bet) { return bet <= 0; })) {
            record.Fail(field, "must hold stakes above 0");
        }
    }
    data.keyBet = record.String("keyBet");
    data.keyCell = record.String("keyCell");
    data.keyStart = record.String("keyStart");
    data.keyWait = record.String("keyWait");
    std::set<std::string> keys;
    for (const DataRecord& cell : record.Objects("cells")) {
        data.cells.push_back(ReadCell(cell));
        // Raised on the cell's own record rather than the table's. Unique keys keep the cellQueue
        // lookup below unambiguous.
        if (!keys.insert(data.cells.back().key).second) cell.Fail("key", "repeats another cell's key");
    }
    if (data.cells.empty()) record.Fail("cells", "must hold at least one cell");
    // Keys become positions in cells, so cells must be complete by now and must not be reordered
    // later. With cells A, B, C, the queue C, A is stored as 2, 0. A key may be queued more than
    // once.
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
    // The chances need not add up to 1 or 100. Single outcomes may have 0, as long as the sum is
    // above it.
    for (const SlotResult& result : data.results) total += result.chance;
    if (!(total > 0.0F)) record.Fail("results", "must give some outcome a chance above 0");
    // Field names count reels from 1, so reel 0 reads minT1 and maxT1. Equal bounds are accepted
    // and leave a range of one value.
    for (size_t reel = 0; reel < 4; ++reel) {
        const std::string n = std::to_string(reel + 1);
        data.minT[reel] = NotNegative(record, "minT" + n);
        data.maxT[reel] = NotNegative(record, "maxT" + n);
        if (data.maxT[reel] < data.minT[reel]) record.Fail("maxT" + n, "must not be below minT" + n);
    }
    data.timeToStart = Positive(record, "timeToStart");
    data.timeToWait = NotNegative(record, "timeToWait");
    data.maxSpeed = Positive(record, "maxSpeed");
    data.copySpeed = NotNegative(record, "copySpeed");
    if (data.copySpeed >= data.maxSpeed) record.Fail("copySpeed", "must be below maxSpeed");
    data.maxCopyAlfa = NotNegative(record, "maxCopyAlfa");
    if (data.maxCopyAlfa > 0.5F) record.Fail("maxCopyAlfa", "must not be above 0.5, or the symbol itself would vanish");
    data.offset = Positive(record, "offset");
    data.border = Positive(record, "border");
    if (data.border >= data.offset) record.Fail("border", "must be below offset");
    // Six symbols 140 apart take up 840, so an offset of 840 passes and 839 is refused.
    if (data.offset < 140.0F * kSymbols) record.Fail("offset", "must leave room for the six symbols, 140 apart");
    data.lampDelay = Positive(record, "lampDelay");
    data.lamps = record.Int("lamps");
    if (data.lamps < 1) record.Fail("lamps", "must be 1 or more");

    CoinData& coins = data.coins;
    const auto position = Floats(record, "coinDPosition", 2);
    coins.dPosition = {position[0], position[1]};
    coins.dFYmin = record.Float("coinDFYmin");
    const auto force = Floats(record, "coinDForce", 2);
    coins.dForce = {force[0], force[1]};
    // Compared only after coinDForce is read, since its second number is the ceiling; equal values
    // pass.
    if (coins.dFYmin > coins.dForce.y) record.Fail("coinDFYmin", "must not be above the upward force of coinDForce");
    const auto angle = Floats(record, "coinDAngle", 3);
    coins.dAngleX = angle[0];
    coins.dAngleY = angle[1];
    coins.dAngleZ = angle[2];
    coins.delay = NotNegative(record, "coinDelay");
    coins.radius = Positive(record, "coinRadius");
    coins.lifetime = Positive(record, "coinLifetime");
    coins.gravity = Positive(record, "coinGravity");
    return data;
}

ChanceData ChanceData::Load() {
    const DataRecord file = DataRecord::LoadFile("data/chance.json");
    // The roulette object is read completely before the slot machine's, so when both are wrong the
    // roulette error is the one raised. The returned data owns its strings and lists and does not
    // depend on the file record.
    return {RouletteData::Read(file.Object("Roulette")), SlotData::Read(file.Object("SlotController"))};
}

}  // namespace ll
