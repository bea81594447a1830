#include "views/catalogue/FinancesTab.h"

#include <tuple>
#include <utility>

#include "catalogue/ItemsController.h"
#include "foundation/F.h"
#include "monetisation/ShopController.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Tween.h"
#include "foundation/LocalizationController.h"
#include "shell/Theme.h"

namespace ll {
namespace {

constexpr float OffScreenX = 1000.0F;

std::string Quoted(const char* prefixKey, const std::string& nameKey) {
    return LocalizationController::GetText(prefixKey) + "\"" + LocalizationController::GetText(nameKey) + "\"";
}

}  // namespace

// The names must stay in the order of the Row enum, one for each kind; Count has none and must not
// be passed.
const char* FinancesTab::RowName(Row row) {
    constexpr const char* names[] = {"Cloth", "Car",     "Home",    "Food",   "Family",    "Cat",
                                     "Dog",   "Course1", "Course2", "Salary", "SideSalary"};
    return names[static_cast<size_t>(row)];
}

namespace {

// Writes a row only where it changed: the label (a dictionary lookup) when the record changes, the
// value when the amount does. A month usually changes nothing.
template <class MakeLabel>
void SetRow(FinancesTab::RowView& view, const void* record, const std::string& picture, MakeLabel makeLabel, char sign,
            int64_t amount, Color valueColor) {
    // A row that was never built is skipped, while Fill still counts its amount in the balance.
    if (view.row == nullptr) return;
    const bool shown = record != nullptr;
    // A null record hides the row but leaves the remembered one in place, so if that same record
    // returns, its label is not looked up again.
    if (view.row->ActiveSelf() != shown) view.row->SetActive(shown);
    if (!shown) return;
    // Records are compared by address. A new one clears the amount, which forces the value to be
    // written again even when the figure is the same.
    if (view.record != record) {
        view.record = record;
        view.amount.reset();
        if (view.icon != nullptr) view.icon->picture = picture;
        if (view.label != nullptr) view.label->SetText(makeLabel());
    }
    if (view.amount != amount && view.value != nullptr) view.value->SetText(F::GetSignedString(sign, amount));
    view.amount = amount;
    // Set outside the amount test because the colour can change alone: a salary of 0 is still 0
    // when doubled, yet takes the other colour.
    if (view.value != nullptr) view.value->color = valueColor;
}

}  // namespace

FinancesTab::RowView& FinancesTab::ViewOf(Row row) { return rows[static_cast<size_t>(row)]; }

int64_t FinancesTab::Fill() {
    int64_t balance = 0;
    struct Possession {
        Row row;
        ItemType type;
        const char* prefixKey;
    };
    constexpr Possession possessions[] = {
        {Row::Cloth, ItemType::Cloth, "FinancesBuy"},       {Row::Car, ItemType::Car, "FinancesBuy"},
        {Row::Home, ItemType::Home, "FinancesRent"},        {Row::Food, ItemType::Food, "FinancesBuy"},
        {Row::Family, ItemType::Family, "FinancesPartner"}, {Row::Cat, ItemType::Cat, "FinancesCare"},
        {Row::Dog, ItemType::Dog, "FinancesCare"}};
    for (const Possession& p : possessions) {
        const Item* item = ItemsController::GetCurrentItemByType(p.type);
        if (item == nullptr) {
            SetRow(
                ViewOf(p.row), nullptr, {}, [] { return std::string(); }, '-', 0, colorNormal);
            continue;
        }
        // The record's own upkeep, as the month will charge it.
        SetRow(
            ViewOf(p.row), item, item->picture, [&] { return Quoted(p.prefixKey, item->NameKey()); }, '-', item->costMonth,
            colorNormal);
        balance -= item->costMonth;
    }
    for (const auto& [row, study] :
         {std::pair{Row::Course1, ItemsController::CurrentStudy1()}, std::pair{Row::Course2, ItemsController::CurrentStudy2()}}) {
        const bool unfinished = study != nullptr && study->exp < study->startMonth;
        const Study* shown = unfinished ? study : nullptr;
        const Study* course = study;  // named: not every compiler lets a lambda capture a structured binding yet
        SetRow(
            ViewOf(row), shown, unfinished ? study->sprite : std::string(),
            [course] { return LocalizationController::GetText(course->NameKey()); }, '-', unfinished ? study->costMonth : 0,
            colorNormal);
        if (unfinished) balance -= study->costMonth;
    }
    for (const auto& [row, work, isAdditional] : {std::tuple{Row::Salary, ItemsController::CurrentWork(), false},
                                                  std::tuple{Row::SideSalary, ItemsController::CurrentWorkAdditional(), true}}) {
        const int factor = ItemsController::SalaryFactor(isAdditional);
        const int64_t salary = work != nullptr ? static_cast<int64_t>(work->salary) * factor : 0;
        const Work* job = work;
        SetRow(
            ViewOf(row), work, work != nullptr ? work->sprite : std::string(),
            [job] { return Quoted("FinancesWork", job->NameKey()); }, '+', salary, factor == 2 ? colorDoubled : colorNormal);
        balance += salary;
    }

    if (resultText != nullptr) {
        if (shownBalance_ != balance) resultText->SetText(F::GetSignedString('+', balance));
        resultText->color = balance > 0 ? colorPositive : balance < 0 ? colorNegative : colorNormal;
    }
    shownBalance_ = balance;
    return balance;
}

// Showing -------------------------------------------------------------------------------------

bool FinancesTab::isActive() const { return panel != nullptr && panel->ActiveSelf(); }

// Stops a slide still under way, so that two sequences never move the card at once.
void FinancesTab::Show() {
    StopSequence(showing_);
    showing_ = StartSequence(Showing());
}

Sequence FinancesTab::Showing() {
    // Placed off screen and filled first, so the card's first drawn frame already has its rows laid out.
    if (content != nullptr) content->rect.position.x = OffScreenX;
    if (panel != nullptr) panel->SetActive(true);
    // Every text afresh: the language may have changed while the tab was closed.
    for (RowView& view : rows) view.record = nullptr;
    shownBalance_.reset();
    Fill();
    co_await NextFrame();
    if (content == nullptr) co_return;
    // The rows have just been shown or hidden and given new texts, so the card is laid out again
    // before it starts to move.
    Layout::RebuildNow(*content);
    co_await MoveTo(*content, {0.0F, content->rect.position.y}, Theme::Motion::Normal);
}

// The sequence is stopped first; otherwise a running slide would go on moving the card after it is
// parked.
void FinancesTab::Close() {
    StopSequence(showing_);
    if (panel != nullptr) panel->SetActive(false);
    if (content != nullptr) content->rect.position.x = OffScreenX;
}

// Life ----------------------------------------------------------------------------------------

void FinancesTab::OnEnabled() {
    // Hidden rows would only be filled again by Show: the settled month refreshes what is on screen,
    // a job or a course lost in it included.
    Listen(ItemsController::MonthSettled, [this](const MonthOutcome&) {
        if (isActive()) Fill();
    });
    // The shop comes over every panel, from wherever it is opened (the bankruptcy notice among them).
    Listen(ShopController::OnOpened, [this] { Close(); });
}

}  // namespace ll
