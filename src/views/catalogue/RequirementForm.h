#pragma once
#include <string>

#include "foundation/CharacterTypes.h"
#include "engine/Component.h"

namespace ll {

class Image;
class Label;
struct Item;
struct Study;
struct Work;

// One prerequisite of the detail panel: what is needed, and whether the character has it.
class RequirementForm : public Component {
public:
    static constexpr float Width = 460.0F;
    static constexpr float Height = 112.0F;

    Object* completeMark = nullptr;
    Object* incompleteMark = nullptr;
    Label* categoryLabel = nullptr;
    Image* categoryPicture = nullptr;
    Label* valueText = nullptr;

    static RequirementForm& Build(Object& parent);

    void SetItem(const Item& item);
    void SetStudy(const Study& study);
    void SetWork(const Work& work, int months);
    void SetStat(Stat stat, int value);
    void SetComplete(bool complete);

protected:
    void OnEnable() override;

private:
    // The texts again, in the language now chosen.
    void Localize();
    std::string labelKey_;
    std::string valueKey_;
    // Months of a job line, shown before the word for months; -1 for other lines.
    int months_ = -1;
    std::string valueTextOwn_;
};

}  // namespace ll
