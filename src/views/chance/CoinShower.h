#pragma once
#include <memory>
#include <vector>

#include "chance/ChanceData.h"

class b2Body;
class b2World;

namespace ll {

// The coins a win throws: real bodies under gravity that bounce off each other and pile up on
// the floor, each gone a few seconds after it appeared. Canvas units, y downwards. The world
// steps at a fixed rate whatever the frame's length, so a shower falls the same on every device.
class CoinShower {
public:
    static constexpr float StepSeconds = 1.0F / 60.0F;

    CoinShower();
    ~CoinShower();
    CoinShower(const CoinShower&) = delete;
    CoinShower& operator=(const CoinShower&) = delete;

    void Configure(const CoinData& data);
    // The designer's pause between two coins of one throw.
    float SpawnDelay() const { return data_.delay; }
    // Where coins are thrown from and land: the machine's floor for a masked shower, else the screen's.
    void SetStage(Vec2 origin, float machineFloor, float screenFloor, float left, float right);

    // One coin, thrown with the designer's random spread; inside the machine when masked.
    void Spawn(bool insideMachine);
    void Step(float seconds);
    void Clear();

    struct CoinPose {
        Vec2 position;
        float radius = 0;
        // The coin's turn about its upright axis (its face shows |cos| of it) and in the screen's plane.
        float flip = 0;
        float roll = 0;
        bool insideMachine = false;
    };
    size_t Count() const { return coins_.size(); }
    CoinPose Pose(size_t index) const;

private:
    struct Coin {
        b2Body* body = nullptr;
        float age = 0;
        float flip = 0;
        float flipSpeed = 0;
        bool insideMachine = false;
    };
    void BuildWorld();

    CoinData data_;
    Vec2 origin_{540.0F, 600.0F};
    float machineFloor_ = 1400.0F;
    float screenFloor_ = 1920.0F;
    float left_ = 0.0F;
    float right_ = 1080.0F;
    std::unique_ptr<b2World> world_;
    std::vector<Coin> coins_;
    float pending_ = 0.0F;
};

}  // namespace ll
