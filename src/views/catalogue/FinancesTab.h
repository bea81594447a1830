#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Singleton.h"

namespace ll {

class Image;
class Label;
class Object;

// The panel of what the coming month costs and pays: a row for every current possession,
// pet, family member and unfinished course with its upkeep, one for every current job with
// its salary, and the balance they make. Opened from the status bar's money; refreshed at
// every new month while it is open.
class FinancesTab : public Singleton<FinancesTab> {
public:
    static constexpr const char* TypeName = "FinancesTab";
    enum class Row { Cloth, Car, Home, Food, Family, Cat, Dog, Course1, Course2, Salary, SideSalary, Count };
    static constexpr size_t RowCount = static_cast<size_t>(Row::Count);
    // The row objects are named by kind, so scripts can read one.
    static const char* RowName(Row row);

    struct RowView {
        Object* row = nullptr;
        Image* icon = nullptr;
        Label* label = nullptr;
        Label* value = nullptr;
        // What the row shows now.
        const void* record = nullptr;
        std::optional<int64_t> amount;
    };

    // The status bar's money: shows the scene's tab, if it has one.
    static void Open() {
        if (FinancesTab* tab = TryInstance()) tab->Show();
    }

    Object* panel = nullptr;
    Object* content = nullptr;
    std::array<RowView, RowCount> rows{};
    Label* resultText = nullptr;
    Color colorPositive;
    Color colorNegative;
    // A salary's colour, and that of one the work-time boost doubles.
    Color colorNormal;
    Color colorDoubled;

    void Show();
    void Close();
    bool isActive() const;

    // Fills the rows from the current state; the balance it shows.
    int64_t Fill();

protected:
    void OnEnabled() override;

private:
    Sequence Showing();
    RowView& ViewOf(Row row);

    int showing_ = 0;
    std::optional<int64_t> shownBalance_;
};

}  // namespace ll
