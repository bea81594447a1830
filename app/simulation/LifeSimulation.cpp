#include "app/simulation/LifeSimulation.h"

#include <algorithm>
#include <random>

#include "app/GameRegistration.h"
#include "app/simulation/PlayerMoves.h"
#include "app/simulation/Strategy.h"
#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "engine/Engine.h"
#include "foundation/F.h"
#include "foundation/SaveManager.h"
#include "platform/DeviceClock.h"
#include "platform/MemoryPreferences.h"
#include "platform/RandomSource.h"
#include "platform/SqlitePreferences.h"

namespace ll {

namespace {

// Ten game days a frame at the game's pace: months turn on different days, and no month is skipped.
constexpr float FrameSeconds = 5.0F;

int CurrentAge() { return F::GetYears(Player::DateBirth(), Player::DateCurrent()); }

int SectionNumber(WorkSection section) { return section == WorkSection::s0 ? 0 : static_cast<int>(section) + 1; }

void StartNewLife(uint64_t seed, std::mt19937& rng) {
    Clock::Install(std::make_unique<ManualClock>(DateTime::Make(2026, 3, 10, 10, 0, 0)));
    Random::Seed(seed);
    RegisterGame();
    // Each life is a new player on a clock started anew: boosts the life before was granted on its own
    // clock would run on into this one, which a life in memory never sees.
    for (const char* boost : {SaveManager::KEY_LifePotion, SaveManager::KEY_LifePotionGranted, SaveManager::KEY_WorkTime,
                              SaveManager::KEY_WorkTimeGranted}) {
        Prefs::DeleteKey(boost);
    }
    SaveManager::StartNewGame();
    // A simulated player needs no guide; its steps would hold health and mood still.
    SaveManager::SaveTutorEnabled(false);
    Engine::Get().LoadScene("Game");
    Engine::Get().Step(1.0F / 60.0F);
    // A life may start on any day of the year, so that its month turns fall on other days.
    const int shift = std::uniform_int_distribution<int>(0, 364)(rng);
    Player::SetDateBirth(Player::DateBirth().AddDays(shift));
    Player::SetDateCurrent(Player::DateCurrent().AddDays(shift));
}

}  // namespace

LifeSimulation::LifeSimulation(std::optional<std::filesystem::path> dataDir) : dataDir_(std::move(dataDir)) {}

void LifeSimulation::InstallStore() {
    if (!dataDir_) {
        Prefs::Install(std::make_unique<MemoryPreferences>());
    } else if (!storeInstalled_) {
        std::filesystem::create_directories(*dataDir_);
        Prefs::Install(std::make_unique<SqlitePreferences>(*dataDir_ / SqlitePreferences::FileName, SaveManager::KEY_SlotPrefix));
        storeInstalled_ = true;
    }
}

LifeOutcome LifeSimulation::Play(Strategy& strategy, uint64_t seed) {
    std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
    Engine::Reset();
    // However the life ends, a store failing under it among them, its scene goes while the devices its
    // objects hold still exist: left to the end of the process, it outlives them and crashes the exit.
    struct SceneTakenDown {
        ~SceneTakenDown() { Engine::Reset(); }
    } sceneTakenDown;
    InstallStore();
    StartNewLife(seed, rng);
    strategy.BeginLife(rng);

    LifeOutcome life;
    Subscription bankruptcies = ItemsController::Bankrupt.Join([&life] { ++life.bankruptcies; });
    life.startAge = CurrentAge();
    int lastMonth = -1;
    int lastAge = -1;
    while (!PlayerMoves::LifeEnded() && CurrentAge() <= Player::MaxAge() + StuckYears) {
        const int age = CurrentAge();
        if (age != lastAge) {
            lastAge = age;
            life.years.push_back({age, Player::Money(), Player::Health(), Player::Mood()});
            for (size_t i = 0; i < std::size(LifeOutcome::MoneyAges); ++i) {
                if (age == LifeOutcome::MoneyAges[i]) life.moneyAt[i] = Player::Money();
            }
        }
        if (Player::DateCurrent().Month() != lastMonth) {
            lastMonth = Player::DateCurrent().Month();
            strategy.Month(rng);
            Prefs::Commit();
            life.bestSection = std::max(life.bestSection, SectionNumber(ItemsController::CurrentWorkSection()));
            if (PlayerMoves::LifeEnded()) break;  // a victory is recorded the moment the top job is taken
        }
        TimeController::SetWarning(false);  // the player closes the low-vital warning
        Engine::Get().Step(FrameSeconds);
    }
    life.end = static_cast<DeathType>(SaveManager::LoadDeathType());
    life.ageAtEnd = CurrentAge();
    bankruptcies.Reset();
    Prefs::Commit();
    return life;
}

}  // namespace ll
