#pragma once
#include "chance/Roulette.h"
#include "chance/SlotController.h"
#include "core/Player.h"
#include "support/GameFixture.h"
#include "views/chance/CoinShowerView.h"

namespace ll::testing {

// The game scene with a grown-up character who has money to play with.
class ChanceTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        Player::SetDateBirth(Player::DateCurrent().AddYears(-30));
        Player::SetMoney(100000);
    }
    static Roulette& Table() { return Roulette::Instance(); }
    static SlotController& Machine() { return SlotController::Instance(); }
    // The coins of both games' wins, which their screens throw.
    static const CoinShower& Coins() { return Find("**/CoinShower").GetComponent<CoinShowerView>()->Coins(); }

    static int CellNamed(const std::string& key) {
        const auto& cells = Table().RouletteCells;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i].data->key == key) return static_cast<int>(i);
        }
        throw std::runtime_error("no cell " + key);
    }
    static int ChipOf(int bet) {
        const auto& chips = Table().Chips;
        for (size_t i = 0; i < chips.size(); ++i) {
            if (chips[i].bet == bet) return static_cast<int>(i);
        }
        throw std::runtime_error("no chip of " + std::to_string(bet));
    }
    // Runs frames until the spin has paid and the table is ready for the next choice.
    void SpinToEnd() {
        for (int i = 0; i < 2000 && Table().isRouletting; ++i) Frames(1);
    }
    void SlotToEnd() {
        for (int i = 0; i < 3000 && Machine().isSlotActive; ++i) Frames(1);
    }
};

}  // namespace ll::testing
