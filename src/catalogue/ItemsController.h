#pragma once
#include "catalogue/CatalogueTypes.h"
#include "engine/Event.h"
#include "engine/Singleton.h"

namespace ll {

// Owns what the character has, works at and studies, and settles each month.
class ItemsController : public Singleton<ItemsController> {
public:
    static constexpr const char* TypeName = "ItemsController";

    static inline Event<> ClothChanged;
    static inline Event<> CarChanged;
    static inline Event<> HomeChanged;
    static inline Event<> FoodChanged;
    static inline Event<> FamilyChanged;
    static inline Event<> CatChanged;
    static inline Event<> DogChanged;
    static inline Event<> ParrotChanged;
    static inline Event<> WorkChanged;
    static inline Event<> StudyChanged;
    static inline Event<> Initiated;

    // The power of the current cat or dog: 0 without one, else 1 or 2.
    static int GetPetPower(ItemType type);
};

}  // namespace ll
