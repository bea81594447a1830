#pragma once
#include "catalogue/ItemsController.h"
#include "core/Player.h"
#include "support/GameFixture.h"

namespace ll::testing {

// The game scene with the real catalogue; tests adjust the records they need, which live with the scene.
class CatalogueTest : public GameSceneTest {
protected:
    static ItemsController& Items() { return ItemsController::Instance(); }
    static Item& ItemOf(const std::string& key) { return *Checked(Items().Records().FindItem(key), key); }
    static Work& WorkOf(const std::string& key) { return *Checked(Items().Records().FindWork(key), key); }
    static Study& StudyOf(const std::string& key) { return *Checked(Items().Records().FindStudy(key), key); }
    static Quick& QuickOf(const std::string& key) { return *Checked(Items().Records().FindQuick(key), key); }

    // A job with no prerequisites beyond the ones a test gives it.
    static Work& PlainWork(const std::string& key) {
        Work& work = WorkOf(key);
        work.requirement.Clear();
        return work;
    }

private:
    template <class T>
    static T* Checked(T* record, const std::string& key) {
        if (record == nullptr) throw std::runtime_error("the catalogue has no " + key);
        return record;
    }
};

}  // namespace ll::testing
