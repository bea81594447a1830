#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace ll {

class Image;
class Label;
class Object;

// The panel of what the coming month costs and pays: a row for every current possession,
// pet, family member and unfinished course with its upkeep, one for every current job with
// its salary, and the balance they make. Opened from the status bar's money; refreshed at
// every new month while it is open.
class FinancesTab : public Component {
public:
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

    static FinancesTab* Instance() { return instance_; }
    // The status bar's money: shows the scene's tab, if it has one.
    static void Open() {
        if (instance_ != nullptr) instance_->Show();
    }

    Object* panel = nullptr;
    Object* content = nullptr;
    std::array<RowView, RowCount> rows{};
    Label* resultText = nullptr;
    Color colorPositive;
    Color colorNegative;

    void Show();
    void Close();
    bool isActive() const;

    // Fills the rows from the current state; the balance it shows.
    int64_t Fill();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Sequence Showing();
    RowView& ViewOf(Row row);

    static inline FinancesTab* instance_ = nullptr;
    int showing_ = 0;
    std::optional<int64_t> shownBalance_;
};

}  // namespace ll
