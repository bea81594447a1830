/*
 * Puts a LifeChart in a modal card and feeds it the life to draw. BuildLifeStory creates the
 * window together with its button, and a tap runs OpenCurrentLife, which passes the recorder's
 * history to Open. CurrentLifeChart draws from the same recorder but works on a chart that sits on
 * its own object, without the window. Build has to come before Open, since it fills the two
 * pointers that Open uses.
 */
#include "views/history/LifeChartWindow.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "history/LifeHistoryRecorder.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/history/LifeChart.h"

namespace ll {
namespace {

using namespace Theme;

constexpr Vec2 CardSize{1000, 1500};
// Above the goals, daily and shop panels, below the rate-us prompt, the bubbles and the tutorial.
constexpr int StorySortOrder = 27;

}  // namespace

LifeChartWindow& LifeChartWindow::Build(Object& canvas) {
    Object& modal = Widgets::Modal(canvas, "LifeChartWindow", CardSize);
    // The component sits on the modal it shows and hides, so `window` is its own object.
    LifeChartWindow& view = modal.AddComponent<LifeChartWindow>();
    view.window = &modal;
    Object& card = *modal.Child("Card");
    Widgets::KeyText(card, "Title", "chart_title", Type::Heading, Colors::Text, Align::Left, true)
        .GetObject()
        .rect.Pin({0, 0}, {Space::L, Space::L}, {760, 80});
    Widgets::BackKeyButton(card, "CloseButton", "emoji:✖️", Colors::SurfaceAlt, [&view] { view.Close(); })
        .GetObject()
        .rect.Pin({1, 0}, {-Space::L, Space::L - 8}, {112, 112});
    // The chart is 1500 - 200 = 1300 tall and starts 170 down, so it ends at 1470 and leaves 30
    // units of card below.
    view.chart = &LifeChart::Build(card, "Chart", {CardSize.x - 2 * Space::M, CardSize.y - 200}, "chart_hint");
    view.chart->GetObject().rect.Pin({0.5F, 0}, {0, 170}, view.chart->GetObject().rect.size);
    return view;
}

void LifeChartWindow::Open(const LifeHistory& history, const std::vector<TypicalLives::AtAge>& typical) {
    window->SetActive(true);
    window->SetAsLastSibling();
    chart->Show(history, typical);
}

void LifeChartWindow::OpenCurrentLife() { Open(LifeHistoryRecorder::Instance().History()); }

void LifeChartWindow::Close() { window->SetActive(false); }

// Also answers false while `window` is still unset.
bool LifeChartWindow::IsOpen() const { return window != nullptr && window->ActiveSelf(); }

void CurrentLifeChart::OnEnable() {
    LifeChart* chart = GetObject().GetComponent<LifeChart>();
    if (chart == nullptr) return;
    // Captures the pointer by value, because the listener runs long after this local is gone.
    // Without a recorder the chart gets an empty history.
    const auto show = [chart] {
        const LifeHistoryRecorder* recorder = LifeHistoryRecorder::TryInstance();
        chart->Show(recorder != nullptr ? recorder->History() : LifeHistory{});
    };
    // Draws at once; the listener alone would leave the old picture until the next sample.
    show();
    Listen(LifeHistoryRecorder::Sampled, show);
}

void BuildLifeStory(Object& sceneRoot, Object& stage) {
    // The button's action keeps a reference to this window, so the window must live as long as the
    // button.
    LifeChartWindow& window = LifeChartWindow::Build(Widgets::Screen(sceneRoot, "LifeStoryCanvas", StorySortOrder));
    Object& slot = stage.AddChild("LifeStory");
    slot.rect.Pin({0, 0}, {Space::M, 240 + 190 + Space::S}, {150, 190});
    Button& button =
        Widgets::IconButton(slot, "LifeStoryButton", "emoji:📈", Colors::Surface, [&window] { window.OpenCurrentLife(); });
    button.GetObject().rect.Pin({0.5F, 0}, {0, 0}, {136, 136});
    Widgets::KeyText(slot, "Label", "chart_button", Type::Small, Colors::Text, Align::Center, true)
        .GetObject()
        .rect.Pin({0.5F, 0}, {0, 140}, {150, 44});
}

}  // namespace ll
