/*
 * Simulates falling coins in a Box2D world and reports their poses in canvas units. Spawn adds a
 * body and its record, Step moves and retires them, and Pose reads one back for drawing. The flip
 * is kept outside Box2D, which knows only a flat circle. Configure and SetStage rebuild the world,
 * so they drop any coins in flight.
 */
#include "views/chance/CoinShower.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/RandomSource.h"

namespace ll {
namespace {

// Box2D is tuned for bodies of about a metre: a coin of some 70 canvas units is 0.7 of one.
constexpr float kUnitsPerMetre = 100.0F;
// A long frame runs at most four physics steps; time beyond that is dropped, so a stall does not
// lead to a burst of catching up.
constexpr int kMaxStepsPerFrame = 4;
constexpr uint16 kCoinBits = 0x1;
constexpr uint16 kMachineFloorBits = 0x2;
constexpr uint16 kScreenFloorBits = 0x4;
constexpr uint16 kWallBits = 0x8;

b2Vec2 Metres(Vec2 canvas) { return {canvas.x / kUnitsPerMetre, canvas.y / kUnitsPerMetre}; }

float Spread(float half) { return Random::Range(-half, half); }

void AddSegment(b2Body& ground, Vec2 from, Vec2 to, uint16 bits) {
    b2EdgeShape edge;
    edge.SetTwoSided(Metres(from), Metres(to));
    b2FixtureDef fixture;
    fixture.shape = &edge;
    fixture.friction = 0.6F;
    fixture.filter.categoryBits = bits;
    ground.CreateFixture(&fixture);
}

}  // namespace

CoinShower::CoinShower() { BuildWorld(); }
CoinShower::~CoinShower() = default;

void CoinShower::Configure(const CoinData& data) {
    data_ = data;
    coins_.reserve(256);
    BuildWorld();
}

void CoinShower::SetStage(Vec2 origin, float machineFloor, float screenFloor, float left, float right) {
    origin_ = origin;
    machineFloor_ = machineFloor;
    screenFloor_ = screenFloor;
    left_ = left;
    right_ = right;
    BuildWorld();
}

void CoinShower::BuildWorld() {
    // The records go first because they point at bodies owned by the old world, which dies when
    // world_ is replaced.
    coins_.clear();
    pending_ = 0.0F;
    world_ = std::make_unique<b2World>(b2Vec2(0.0F, data_.gravity / kUnitsPerMetre));
    b2BodyDef groundDef;
    b2Body& ground = *world_->CreateBody(&groundDef);
    AddSegment(ground, {left_, machineFloor_}, {right_, machineFloor_}, kMachineFloorBits);
    AddSegment(ground, {left_, screenFloor_}, {right_, screenFloor_}, kScreenFloorBits);
    // Walls up to well above the screen, so a high throw comes back down inside it.
    AddSegment(ground, {left_, -screenFloor_}, {left_, screenFloor_}, kWallBits);
    AddSegment(ground, {right_, -screenFloor_}, {right_, screenFloor_}, kWallBits);
}

void CoinShower::Spawn(bool insideMachine) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = Metres({origin_.x + Spread(data_.dPosition.x), origin_.y + Spread(data_.dPosition.y)});
    // Sideways speed is symmetric: a dForce.x of 300 gives -300 to 300 canvas units a second, or
    // -3 to 3 metres. Vertical speed is drawn between dFYmin and dForce.y.
    def.linearVelocity = Metres({Spread(data_.dForce.x), Random::Range(data_.dFYmin, data_.dForce.y)});
    def.angularVelocity = Spread(data_.dAngleZ);
    b2Body* body = world_->CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = data_.radius / kUnitsPerMetre;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1.0F;
    fixture.friction = 0.4F;
    fixture.restitution = 0.35F;
    fixture.filter.categoryBits = kCoinBits;
    // The mask picks one floor per coin, so a coin outside the machine falls through the machine's
    // floor. Coins meet each other and the walls either way.
    fixture.filter.maskBits = kCoinBits | kWallBits | (insideMachine ? kMachineFloorBits : kScreenFloorBits);
    body->CreateFixture(&fixture);
    // Flip speed is in turns a second and flip in radians: 1.5 turns a second over 0.1 seconds
    // adds about 0.94.
    coins_.push_back(Coin{body, 0.0F, Random::Range(0.0F, 6.2831853F), data_.dAngleY + Spread(data_.dAngleX), insideMachine});
}

void CoinShower::Step(float seconds) {
    if (coins_.empty()) {
        pending_ = 0.0F;
        return;
    }
    pending_ = std::min(pending_ + seconds, StepSeconds * kMaxStepsPerFrame);
    while (pending_ >= StepSeconds) {
        world_->Step(StepSeconds, 6, 2);
        pending_ -= StepSeconds;
    }
    // Age and flip take the whole frame time, even when the physics was capped.
    for (Coin& coin : coins_) {
        coin.age += seconds;
        coin.flip += coin.flipSpeed * 6.2831853F * seconds;
    }
    // The predicate also destroys the body, which works because remove_if tests each coin exactly
    // once. It runs after the world's step, as Box2D allows no body to be destroyed during one.
    const auto expired = [this](const Coin& coin) {
        if (coin.age < data_.lifetime) return false;
        world_->DestroyBody(coin.body);
        return true;
    };
    coins_.erase(std::remove_if(coins_.begin(), coins_.end(), expired), coins_.end());
}

void CoinShower::Clear() {
    for (const Coin& coin : coins_) world_->DestroyBody(coin.body);
    coins_.clear();
    pending_ = 0.0F;
}

CoinShower::CoinPose CoinShower::Pose(size_t index) const {
    const Coin& coin = coins_[index];
    const b2Vec2 at = coin.body->GetPosition();
    return {{at.x * kUnitsPerMetre, at.y * kUnitsPerMetre}, data_.radius, coin.flip, coin.body->GetAngle(), coin.insideMachine};
}

}  // namespace ll
