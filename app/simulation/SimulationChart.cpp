/*
 * Draws strategy summaries as one SVG text with three stacked panels sharing an age axis. A first
 * pass over the summaries finds the range of ages and the highest figures, from which the scales
 * and grid lines are built. Each panel pairs a way to pick its figure with a scale onto 0 to 1,
 * and the chart class turns ages and those shares into coordinates. Later elements cover earlier
 * ones in SVG, so each frame is written before its bands and lines.
 */
#include "app/simulation/SimulationChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>

#include "app/simulation/SimulationSummary.h"
#include "foundation/F.h"

namespace ll {

namespace {

// In the units of the view box. The plot is 960 - 90 - 150 = 720 wide; the wide right margin holds
// the legend.
constexpr double Width = 960, PanelHeight = 260, Left = 90, Right = 150, Top = 40, Gap = 60;
// Taken in turn by the position of the strategy, so an eighth one gets the first colour again.
constexpr const char* Colours[] = {"#8c8c8c", "#2f7ed8", "#d94f4f", "#2aa876", "#b07cd8", "#e59a2f", "#4fb3d9"};

struct Panel {
    const char* title;
    // Returns a reference into the given age's entry. A function put here must return a reference
    // too: one that returned a copy would leave it dangling.
    std::function<const Quartiles&(const StrategySummary::AtAge&)> figure;
    // Maps a figure onto 0..1 of the panel's height, and names the grid lines.
    std::function<double(double)> scale;
    std::vector<std::pair<double, std::string>> gridLines;
};

// Money spans from nothing to billions: a log scale keeps the early years readable.
double MoneyScale(double money, double top) { return std::log10(1.0 + std::max(0.0, money)) / std::log10(1.0 + top); }

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

class Chart {
public:
    // The last age is kept at least one year above the first, because X divides by their
    // difference.
    Chart(int firstAge, int lastAge) : firstAge_(firstAge), lastAge_(std::max(lastAge, firstAge + 1)) {}

    // For ages 18 to 98, age 58 lies halfway, at 90 + 720 * 40 / 80 = 450.
    double X(int age) const {
        return Left + (Width - Left - Right) * static_cast<double>(age - firstAge_) / (lastAge_ - firstAge_);
    }
    // SVG counts downwards, hence the 1 - share. The middle of panel 1 is at 40 + 320 + 130 = 490.
    static double Y(int panel, double share) { return Top + panel * (PanelHeight + Gap) + PanelHeight * (1.0 - share); }

    void Frame(std::ostringstream& svg, int panel, const Panel& look) const {
        svg << "<text x='" << Left << "' y='" << Number(Y(panel, 1.0) - 12) << "' class='title'>" << look.title << "</text>\n";
        for (const auto& [share, label] : look.gridLines) {
            svg << "<line x1='" << Left << "' x2='" << Number(Width - Right) << "' y1='" << Number(Y(panel, share)) << "' y2='"
                << Number(Y(panel, share)) << "' class='grid'/>";
            svg << "<text x='" << Left - 8 << "' y='" << Number(Y(panel, share) + 4) << "' class='axis' "
                << "text-anchor='end'>" << label << "</text>\n";
        }
        // Rounds the first age up to a full ten: 18 gives 27 / 10 * 10 = 20 in whole numbers,
        // while 30 stays 30.
        for (int age = (firstAge_ + 9) / 10 * 10; age <= lastAge_; age += 10) {
            svg << "<text x='" << Number(X(age)) << "' y='" << Number(Y(panel, 0.0) + 18) << "' class='axis' "
                << "text-anchor='middle'>" << age << "</text>";
        }
        svg << "<rect x='" << Left << "' y='" << Number(Y(panel, 1.0)) << "' width='" << Width - Left - Right << "' height='"
            << PanelHeight << "' class='frame'/>\n";
    }

    void Series(std::ostringstream& svg, int panel, const Panel& look, const StrategySummary& summary, const char* colour) const {
        if (summary.byAge.empty()) return;
        std::ostringstream band, median;
        for (const auto& atAge : summary.byAge) {
            band << Number(X(atAge.age)) << ',' << Number(Y(panel, look.scale(look.figure(atAge).upper))) << ' ';
            median << Number(X(atAge.age)) << ',' << Number(Y(panel, look.scale(look.figure(atAge).median))) << ' ';
        }
        // Comes back from the oldest age along the lower quartile, so that the points go once
        // round the band. Running forwards again would make the outline cross itself.
        for (auto it = summary.byAge.rbegin(); it != summary.byAge.rend(); ++it) {
            band << Number(X(it->age)) << ',' << Number(Y(panel, look.scale(look.figure(*it).lower))) << ' ';
        }
        svg << "<polygon points='" << band.str() << "' fill='" << colour << "' fill-opacity='0.15' stroke='none'/>\n";
        svg << "<polyline points='" << median.str() << "' fill='none' stroke='" << colour << "' stroke-width='2.5'/>\n";
    }

private:
    int firstAge_;
    int lastAge_;
};

}  // namespace

std::string SimulationChart(const std::vector<StrategySummary>& summaries) {
    // Starts with the range inverted, so that it stays inverted when no summary has any ages; that
    // case is caught after the loop.
    int firstAge = 200, lastAge = 0;
    // These floors keep the scales from dividing by zero and the vital panels from being stretched
    // when every figure is low.
    double topMoney = 10.0, topVital = 100.0;
    for (const StrategySummary& summary : summaries) {
        for (const auto& atAge : summary.byAge) {
            firstAge = std::min(firstAge, atAge.age);
            lastAge = std::max(lastAge, atAge.age);
            topMoney = std::max(topMoney, atAge.money.upper);
            topVital = std::max({topVital, static_cast<double>(atAge.health.upper), static_cast<double>(atAge.mood.upper)});
        }
    }
    if (firstAge > lastAge) firstAge = lastAge = 18;
    const auto vitalScale = [topVital](double value) { return std::clamp(value / topVital, 0.0, 1.0); };
    std::vector<std::pair<double, std::string>> vitalLines;
    // With a top of 100 this gives lines at 0, 25, 50, 75 and 100.
    for (int value = 0; value <= topVital; value += 25) vitalLines.emplace_back(value / topVital, std::to_string(value));
    std::vector<std::pair<double, std::string>> moneyLines;
    // Steps of a hundredfold are nearly even on the log scale. A top of 1,000,000 gives four
    // lines: 1, 100, 10,000 and 1,000,000.
    for (double value = 1; value <= topMoney; value *= 100) {
        moneyLines.emplace_back(MoneyScale(value, topMoney), F::GetString(static_cast<int64_t>(value)));
    }
    // The position in this array is the panel number that sets how far down it is drawn. The
    // explicit return types keep the lambdas from returning copies.
    const Panel panels[] = {
        {"Money", [](const StrategySummary::AtAge& a) -> const Quartiles& { return a.money; },
         [topMoney](double value) { return MoneyScale(value, topMoney); }, moneyLines},
        {"Health", [](const StrategySummary::AtAge& a) -> const Quartiles& { return a.health; }, vitalScale, vitalLines},
        {"Mood", [](const StrategySummary::AtAge& a) -> const Quartiles& { return a.mood; }, vitalScale, vitalLines},
    };

    const Chart chart(firstAge, lastAge);
    // Three panels give 40 + 3 * 320 = 1000. The gap below the last one holds its age labels and
    // the caption.
    const double height = Top + std::size(panels) * (PanelHeight + Gap);
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << Width << "' height='" << height << "' viewBox='0 0 " << Width
        << ' ' << height << "' font-family='sans-serif'>\n"
        << "<style>.title{font-size:18px;font-weight:bold;fill:#222}.axis{font-size:12px;fill:#555}"
        << ".grid{stroke:#e4e4e4}.frame{fill:none;stroke:#999}.legend{font-size:14px;fill:#222}</style>\n"
        << "<rect width='100%' height='100%' fill='white'/>\n";
    for (size_t p = 0; p < std::size(panels); ++p) {
        chart.Frame(svg, static_cast<int>(p), panels[p]);
        for (size_t s = 0; s < summaries.size(); ++s) {
            chart.Series(svg, static_cast<int>(p), panels[p], summaries[s], Colours[s % std::size(Colours)]);
        }
    }
    // Uses the same index into the colours as the series, so the two must go through the summaries
    // in the same order.
    for (size_t s = 0; s < summaries.size(); ++s) {
        const double y = Top + 20 + static_cast<double>(s) * 24;
        svg << "<rect x='" << Width - Right + 16 << "' y='" << y - 10 << "' width='14' height='14' fill='"
            << Colours[s % std::size(Colours)] << "'/><text x='" << Width - Right + 36 << "' y='" << y + 2 << "' class='legend'>"
            << summaries[s].strategy << "</text>\n";
    }
    svg << "<text x='" << Width / 2 << "' y='" << height - 12 << "' class='axis' text-anchor='middle'>"
        << "age in years; lines are medians, bands the middle half of the lives</text>\n</svg>\n";
    return svg.str();
}

}  // namespace ll
