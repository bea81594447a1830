/*
 * Connects the catalogue to the program: it checks the designer data, adds the scene builder and
 * registers console values and commands. The commands take common keys, look the records up in the
 * running ItemsController and hand them to its static operations. They are registered at start-up
 * but reach the controllers only when run, so they need a built game scene by then. RecordCommand
 * and RecordAction hold the shared steps of checking arguments, finding the record and reporting
 * an unknown key.
 */
#include "catalogue/CatalogueRegistration.h"

#include "catalogue/CatalogueLoader.h"
#include "catalogue/DebuffRegistration.h"
#include "catalogue/ItemsController.h"
#include "core/CoreRegistration.h"
#include "engine/Console.h"
#include "engine/Scene.h"
#include "monetisation/PurchaseManager.h"

namespace ll {
namespace {

// Both components sit on children of one "Catalogue" object, and the PurchaseManager is added
// before the ItemsController.
void BuildGameScene(Scene& scene) {
    Object& catalogue = scene.Root().AddChild("Catalogue");
    catalogue.AddChild("PurchaseManager").AddComponent<PurchaseManager>();
    catalogue.AddChild("ItemsController").AddComponent<ItemsController>();
}

// Asked anew on each call rather than stored, so a command sees the catalogue of the scene that is
// current when it runs.
const Catalogue& Records() { return ItemsController::Instance().Records(); }

// Takes the Catalogue lookup as a member pointer, so one function serves all four kinds of record.
// An unknown key raises ConsoleError, so callers always get a valid reference.
template <class T>
T& Find(T* (Catalogue::*find)(const std::string&) const, const std::string& key, const char* kind) {
    T* record = (Records().*find)(key);
    if (record == nullptr) throw ConsoleError(std::string("no ") + kind + " '" + key + "'");
    return *record;
}

// Gives an empty slot a printable answer, so that a console value can be read when nothing is
// current.
template <class T>
std::string KeyOf(const T* record) {
    return record != nullptr ? record->CommonKey() : "none";
}

// An operation on one record named by its common key; the usage names the kind of record.
template <class T>
void RecordCommand(const std::string& name, T* (Catalogue::*find)(const std::string&) const, const char* kind,
                   std::function<std::optional<std::string>(T&)> operation) {
    // The command outlives this call, so it captures by copy. For kind that copies only the
    // pointer, which is why callers pass string literals.
    Console::Command(name, [=](const std::vector<std::string>& args) -> std::optional<std::string> {
        Console::ExpectArgs(args, 1, name + " KEY");
        return operation(Find(find, args[0], kind));
    });
}

// A command that only acts and prints nothing (its own name: some compilers' libraries would weigh
// the answering form for it too, and fail on a callable that answers nothing).
template <class T>
void RecordAction(const std::string& name, T* (Catalogue::*find)(const std::string&) const, const char* kind,
                  void (*operation)(T&)) {
    // Wraps the action in the answering form, where nullopt means that there is nothing to print.
    RecordCommand<T>(name, find, kind, [operation](T& record) -> std::optional<std::string> {
        operation(record);
        return std::nullopt;
    });
}

void RegisterCatalogueConsole() {
    // The getter captures type by value because it runs long after the loop variable is gone.
    for (const ItemType type : PossessionTypes) {
        Console::Value("ItemsController.Current" + std::string(ToString(type)),
                       [type] { return KeyOf(ItemsController::GetCurrentItemByType(type)); });
    }
    Console::Value("ItemsController.CurrentWork", [] { return KeyOf(ItemsController::CurrentWork()); });
    Console::Value("ItemsController.CurrentWorkAdditional", [] { return KeyOf(ItemsController::CurrentWorkAdditional()); });
    Console::Value("ItemsController.CurrentStudy1", [] { return KeyOf(ItemsController::CurrentStudy1()); });
    Console::Value("ItemsController.CurrentStudy2", [] { return KeyOf(ItemsController::CurrentStudy2()); });
    Console::Value("ItemsController.workMaxPower", [] { return Console::Print(ItemsController::Instance().WorkMaxPower()); });
    Console::Value("ItemsController.BonusMoney", [] { return Console::Print(ItemsController::BonusMoney()); });
    Console::Value("ItemsController.SumSalary", [] { return Console::Print(ItemsController::SumSalary()); });

    using Result = std::optional<std::string>;
    // Jobs are tried first, then courses. Only the course lookup raises, so its message has to
    // name both kinds.
    Console::Command("ItemsController.Experience", [](const std::vector<std::string>& args) -> Result {
        Console::ExpectArgs(args, 1, "ItemsController.Experience WORK|STUDY");
        if (const Work* work = Records().FindWork(args[0])) return Console::Print(work->exp);
        return Console::Print(Find(&Catalogue::FindStudy, args[0], "job or course").exp);
    });
    RecordAction<Item>("ItemsController.TryBuyItem", &Catalogue::FindItem, "possession",
                       [](Item& item) { ItemsController::TryBuyItem(&item); });
    RecordAction<Item>("ItemsController.SetItem", &Catalogue::FindItem, "possession",
                       [](Item& item) { ItemsController::SetItem(&item, true); });
    RecordAction<Work>("ItemsController.SetWork", &Catalogue::FindWork, "job",
                       [](Work& work) { ItemsController::SetWork(&work, true); });
    RecordAction<Study>("ItemsController.SetStudy", &Catalogue::FindStudy, "course",
                        [](Study& study) { ItemsController::SetStudy(&study, true); });
    RecordAction<Study>("ItemsController.CompleteStudy", &Catalogue::FindStudy, "course",
                        [](Study& study) { ItemsController::CompleteStudy(&study); });
    // Uses RecordCommand directly because the result of UseQuick is printed, which RecordAction
    // cannot do.
    RecordCommand<Quick>(
        "ItemsController.UseQuick", &Catalogue::FindQuick, "quick boost",
        std::function<Result(Quick&)>([](Quick& quick) -> Result { return Console::Print(ItemsController::UseQuick(quick)); }));
    Console::Action("ItemsController.MonthTick", [] { ItemsController::MonthTick(); });
    // Offers are not catalogue records, so this looks the name up in the PurchaseManager's own
    // offers instead of going through RecordCommand.
    Console::Command("PurchaseManager.Purchase", [](const std::vector<std::string>& args) -> Result {
        Console::ExpectArgs(args, 1, "PurchaseManager.Purchase OFFER");
        const ProductData* product = PurchaseManager::Instance().Offers().Find(args[0]);
        if (product == nullptr) throw ConsoleError("no offer '" + args[0] + "'");
        PurchaseManager::Instance().Purchase(*product);
        return std::nullopt;
    });
}

}  // namespace

// The catalogue loaded first is dropped at once; the call is there for its checks. It comes first
// so that a DataError leaves before a scene builder or command is registered.
void RegisterCatalogue() {
    // Bad designer data stops start-up here rather than at the first game scene.
    CatalogueLoader::Load(OfferCatalogue::Shared());
    SceneBuilders::Add("Game", GameSceneOrder::Catalogue, BuildGameScene);
    RegisterDebuffs();
    RegisterCatalogueConsole();
}

}  // namespace ll
