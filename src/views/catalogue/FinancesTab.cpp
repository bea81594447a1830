#include "views/catalogue/FinancesTab.h"

#include "catalogue/ItemsController.h"
#include "core/DebuffManager.h"
#include "core/EventManager.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Tween.h"
#include "shell/LocalizationController.h"
#include "shell/Theme.h"
#include "views/core/MoneyText.h"

namespace ll {
namespace {

constexpr float OffScreenX = 1000.0F;

std::string Quoted(const char* prefixKey, const std::string& nameKey) {
    return LocalizationController::GetText(prefixKey) + "\"" + LocalizationController::GetText(nameKey) + "\"";
}

Color NormalColor() {
    const DebuffManager* debuffs = DebuffManager::TryInstance();
    return debuffs != nullptr ? debuffs->ColorNormal : Theme::Colors::Text;
}

Color BaffedColor() {
    const DebuffManager* debuffs = DebuffManager::TryInstance();
    return debuffs != nullptr ? debuffs->ColorBaffed : Theme::Colors::Success;
}

}  // namespace

const char* FinancesTab::RowName(Row row) {
    constexpr const char* names[] = {"Cloth", "Car",     "Home",    "Food",   "Family",    "Cat",
                                     "Dog",   "Course1", "Course2", "Salary", "SideSalary"};
    return names[static_cast<size_t>(row)];
}

void FinancesTab::SetRow(Row row, bool shown, const std::string& picture, const std::string& label,
                         const std::string& value, Color valueColor) {
    RowView& view = rows[static_cast<size_t>(row)];
    if (view.row == nullptr) return;
    if (view.row->ActiveSelf() != shown) view.row->SetActive(shown);
    if (!shown) return;
    if (view.icon != nullptr) view.icon->picture = picture;
    if (view.label != nullptr) view.label->SetText(label);
    if (view.value != nullptr) {
        view.value->SetText(value);
        view.value->color = valueColor;
    }
}

int64_t FinancesTab::Fill() {
    int64_t balance = 0;
    const Color normal = NormalColor();
    struct Possession {
        Row row;
        ItemType type;
        const char* prefixKey;
    };
    constexpr Possession possessions[] = {{Row::Cloth, ItemType::Cloth, "FinancesBuy"},
                                          {Row::Car, ItemType::Car, "FinancesBuy"},
                                          {Row::Home, ItemType::Home, "FinancesRent"},
                                          {Row::Food, ItemType::Food, "FinancesBuy"},
                                          {Row::Family, ItemType::Family, "FinancesPartner"},
                                          {Row::Cat, ItemType::Cat, "FinancesCare"},
                                          {Row::Dog, ItemType::Dog, "FinancesCare"}};
    for (const Possession& p : possessions) {
        const Item* item = ItemsController::GetCurrentItemByType(p.type);
        // The record's own upkeep, as the month will charge it.
        const int cost = item != nullptr ? item->costMonth : 0;
        SetRow(p.row, item != nullptr, item != nullptr ? item->picture : "", item != nullptr ? Quoted(p.prefixKey, item->NameKey()) : "",
               SignedMoneyText('-', cost), normal);
        balance -= cost;
    }
    const auto course = [&](Row row, const Study* study) {
        const bool unfinished = study != nullptr && study->exp < study->startMonth;
        SetRow(row, unfinished, unfinished ? study->sprite : "", unfinished ? LocalizationController::GetText(study->NameKey()) : "",
               SignedMoneyText('-', unfinished ? study->costMonth : 0), normal);
        if (unfinished) balance -= study->costMonth;
    };
    course(Row::Course1, ItemsController::CurrentStudy1());
    course(Row::Course2, ItemsController::CurrentStudy2());
    const auto job = [&](Row row, const Work* work, bool isAdditional) {
        const int factor = ItemsController::SalaryFactor(isAdditional);
        const int64_t salary = work != nullptr ? static_cast<int64_t>(work->salary) * factor : 0;
        SetRow(row, work != nullptr, work != nullptr ? work->sprite : "", work != nullptr ? Quoted("FinancesWork", work->NameKey()) : "",
               SignedMoneyText('+', salary), factor == 2 ? BaffedColor() : normal);
        balance += salary;
    };
    job(Row::Salary, ItemsController::CurrentWork(), false);
    job(Row::SideSalary, ItemsController::CurrentWorkAdditional(), true);

    if (resultText != nullptr) {
        resultText->SetText(SignedMoneyText('+', balance));
        resultText->color = balance > 0 ? colorPositive : balance < 0 ? colorNegative : normal;
    }
    return balance;
}

// Showing -------------------------------------------------------------------------------------

bool FinancesTab::isActive() const { return panel != nullptr && panel->ActiveSelf(); }

void FinancesTab::Show() {
    StopSequence(showing_);
    showing_ = StartSequence(Showing());
}

Sequence FinancesTab::Showing() {
    // Placed off screen and filled first, so the card's first drawn frame already has its rows laid out.
    if (content != nullptr) content->rect.position.x = OffScreenX;
    if (panel != nullptr) panel->SetActive(true);
    Fill();
    co_await NextFrame();
    if (content == nullptr) co_return;
    Layout::RebuildNow(*content);
    co_await MoveTo(*content, {0.0F, content->rect.position.y}, Theme::Motion::Normal);
}

void FinancesTab::Close() {
    StopSequence(showing_);
    if (panel != nullptr) panel->SetActive(false);
    if (content != nullptr) content->rect.position.x = OffScreenX;
}

// Life ----------------------------------------------------------------------------------------

void FinancesTab::OnEnable() {
    instance_ = this;
    // Hidden rows would only be filled again by Show: the month refreshes what is on screen.
    Listen(EventManager::MonthChanged, [this] {
        if (isActive()) Fill();
    });
}

void FinancesTab::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace ll
