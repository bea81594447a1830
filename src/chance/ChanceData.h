#pragma once
#include <array>
#include <string>
#include <vector>

#include "chance/SlotResult.h"
#include "engine/Geometry.h"

namespace ll {

class DataRecord;

// One cell of the betting layout: what a winning stake is multiplied by and the numbers it covers.
struct RouletteCellData {
    std::string key;
    // The family of bet (number, dozen, column, half, colour, parity), for balance reports.
    std::string kind;
    int xBet = 0;
    std::vector<int> numbers;
};

// The table as the designer set it up.
struct RouletteData {
    int minAge = 0;
    float pauseBetweenChips = 0, pauseBetweenCells = 0, maxTChips = 0, maxTCells = 0, deepChips = 0, deepCells = 0;
    // One chip table per career step; every table has one value per chip.
    std::array<std::vector<int>, 8> chipBets;
    std::string keyBet, keyCell, keyStart, keyWait;
    std::vector<RouletteCellData> cells;
    // Positions in cells, in the order they blink while a cell is to be chosen.
    std::vector<int> cellQueue;

    static RouletteData Read(const DataRecord& record);
};

// Where, how fast and for how long the coins of a shower fly, in canvas units (y grows
// downwards) and seconds. The shower is flat, so the depth axis of a thrown coin is gone;
// its spins are the flip about its upright axis (dAngle.x spread around exactly dAngle.y
// turns per second) and its roll in the screen's plane (dAngle.z spread, radians per second).
struct CoinData {
    Vec2 dPosition;
    float dFYmin = 0;
    Vec2 dForce;
    float dAngleX = 0, dAngleY = 0, dAngleZ = 0;
    float delay = 0;
    float radius = 0;
    float lifetime = 0;
    // Canvas units per second per second, downwards.
    float gravity = 0;
};

// The slot machine as the designer set it up.
struct SlotData {
    int minAge = 0;
    std::vector<SlotResult> results;
    std::array<float, 4> minT{}, maxT{};
    float timeToStart = 0, timeToWait = 0;
    float maxSpeed = 0, copySpeed = 0, maxCopyAlfa = 0, border = 0, offset = 0;
    float lampDelay = 0;
    int lamps = 0;
    CoinData coins;

    static SlotData Read(const DataRecord& record);
};

// Both games, from data/chance.json; a missing or wrong field raises one line naming it.
struct ChanceData {
    RouletteData roulette;
    SlotData slot;

    static ChanceData Load();
};

}  // namespace ll
