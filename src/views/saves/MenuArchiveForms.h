#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "foundation/CatalogueTypes.h"
#include "history/TypicalLives.h"

namespace ll {

class Image;
class Label;
class LifeChart;
class LifeChartWindow;
class Object;
class SaveForm;

// One line of an archive card: a possession reached (its kind's icon and its name) or the money.
class MenuReachedItemForm : public Component {
public:
    Image* icon = nullptr;
    Label* value = nullptr;
    // Icons: money, cloth, car, home, food, family.
    std::array<std::string, 6> icons;

    void Initiate(ItemType type, int index);
    void Initiate(int64_t money);
};

// The card of a finished life: the epitaph and the best it reached. The loss card adds the
// dates and the pictures of what it owned; the victory card shows the victory picture.
class ArchiveForm : public Component {
public:
    Object* card = nullptr;
    Object* content = nullptr;
    Label* nameText = nullptr;
    Label* epitaphText = nullptr;
    MenuReachedItemForm* money = nullptr;
    MenuReachedItemForm* cloth = nullptr;
    MenuReachedItemForm* car = nullptr;
    MenuReachedItemForm* home = nullptr;
    MenuReachedItemForm* food = nullptr;
    MenuReachedItemForm* family = nullptr;
    // The life's story, beside the typical lives; a tap shows it at the size of the screen.
    LifeChart* chart = nullptr;
    LifeChartWindow* chartWindow = nullptr;

    void Show(SaveForm& form);
    void ClickChart();
    void ClickMenu();
    void ClickDelete();
    bool IsActive() const;

protected:
    virtual void Fill(SaveForm& form);
    virtual void Revealed() {}

private:
    Sequence Showing();
    SaveForm* shown_ = nullptr;
    Vec2 home_{};
    // Read once, when the first card is shown.
    std::optional<TypicalLives> typical_;
};

class LoseArchiveForm : public ArchiveForm {
public:
    Label* birthText = nullptr;
    Label* deathText = nullptr;
    Image* clothImage = nullptr;
    // The character's body under the clothes, so they are seen worn.
    Image* bodyImage = nullptr;
    Image* carImage = nullptr;
    Image* homeImage = nullptr;
    Image* familyImage = nullptr;
    Image* catImage = nullptr;
    Image* dogImage = nullptr;
    Image* headImage = nullptr;

protected:
    void Fill(SaveForm& form) override;
};

class WinArchiveForm : public ArchiveForm {
public:
    Image* victoryImage = nullptr;

protected:
    void Fill(SaveForm& form) override;
    void Revealed() override;
};

}  // namespace ll
