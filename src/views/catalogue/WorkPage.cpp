/*
 * Lays out the work page in two stages. BuildWorkPage makes the fixed frame at once: the title,
 * the scrolling list and the empty strip. It also queues a builder in CatalogueCards, and when
 * that runs, FillSections reads the jobs from ItemsController and adds each section's heading,
 * chip and cards. The finished forms and sections are handed back through CatalogueCards, and the
 * sections also go to the strip's marker.
 */
#include "views/catalogue/WorkPage.h"

#include <algorithm>
#include <string>

#include "catalogue/ItemsController.h"
#include "catalogue/Work.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "shell/ShellWidgets.h"
#include "shell/Theme.h"
#include "views/catalogue/CatalogueCards.h"
#include "views/catalogue/WorkFormLittle.h"
#include "views/catalogue/WorkListFocus.h"
#include "views/catalogue/WorkSectionController.h"
#include "views/catalogue/WorkSectionStrip.h"

namespace ll {
namespace {

using namespace Theme;

// Sections are numbered from 0 up to, but not including, sF. A job whose workSection falls outside
// that range gets no card.
constexpr int SectionCount = static_cast<int>(WorkSection::sF);
// The side of a square chip. The strip is made wide enough for all chips with one gap fewer than
// chips: four would take 448 plus three times Space::S.
constexpr float ChipSize = 112.0F;

Object& Pinned(Object& object, Vec2 anchor, Vec2 offset, Vec2 size) {
    object.rect.Pin(anchor, offset, size);
    return object;
}

// A section's heading in the list: its name, and what the jobs held in it are about.
WorkSectionController& SectionHeading(Object& list, int number) {
    // Object names and text keys count from 1 while the loop over sections counts from 0, so
    // section 0 becomes "Section1" with the key "work_section_1".
    Object& heading = list.AddChild("Section" + std::to_string(number));
    auto& column = heading.AddComponent<LayoutGroup>(LayoutDirection::Vertical, Space::XS);
    column.padding = Padding::Symmetric(Space::S, Space::S);
    column.controlChildWidth = column.childForceExpandWidth = true;
    column.controlChildHeight = true;
    column.fitHeight = true;
    auto& section = heading.AddComponent<WorkSectionController>();
    Label& title = Widgets::KeyText(heading, "Title", "work_section_" + std::to_string(number), Type::Heading, Colors::Text,
                                    Align::Left, true);
    title.GetObject().rect.size.y = 72;
    title.wrap = false;
    // The loop runs over the addresses of the section's two fields, so that each new label is
    // stored in the field it was made for. Both start empty and are filled through SetDescription
    // and SetDescriptionAddition.
    for (Label** text : {&section.description, &section.descriptionAddition}) {
        Label& line = Widgets::Text(heading, text == &section.description ? "Description" : "DescriptionAddition", "",
                                    Type::Small, Colors::TextMuted, Align::Left);
        line.bestFit = false;
        *text = &line;
    }
    return section;
}

// The sections' headings, chips and job cards, once the catalogue is loaded.
void FillSections(CatalogueCards& cards, Object& list, Object& strip, ScrollView& scroll) {
    // Children are added to the list in the order they are read: heading, main jobs, the side-job
    // title, side jobs, then the next section.
    ItemsController& catalogue = ItemsController::Instance();
    auto& marker = strip.AddComponent<WorkSectionStrip>();
    marker.list = &scroll;
    for (int i = 0; i < SectionCount; ++i) {
        WorkSectionController& section = SectionHeading(list, i + 1);
        section.parentContent = &list;
        Object& heading = section.GetObject();
        Image& chip = Widgets::Box(strip, "Section" + std::to_string(i + 1), Colors::Surface, Radius::Pill, true);
        chip.GetObject().rect.size = {ChipSize, ChipSize};
        chip.outlineWidth = 3.0F;
        chip.outlineColor = Colors::Outline;
        Widgets::Text(chip.GetObject(), "Number", std::to_string(i + 1), Type::Heading, Colors::Text, Align::Center, true)
            .GetObject()
            .rect.Stretch();
        // Both captures refer to objects of the page, not to locals of the loop, so they still
        // hold after it ends. The heading's place is looked up at the tap, because it moves when
        // earlier sections are hidden.
        chip.GetObject().AddComponent<Button>([&scroll, &heading] {
            scroll.StopGliding();
            scroll.SetOffset(Layout::PlacedTop(heading));
        });
        section.chip = &chip;
        // The chip and cards are listed as members so that SetState hides them with the section.
        // The heading needs no entry, being the section's own object, which SetState switches
        // itself.
        section.members.push_back(&chip.GetObject());
        for (const bool side : {false, true}) {
            const std::vector<Work*>& jobs = side ? catalogue.WorksAdditional : catalogue.Works;
            const auto inSection = [i](const Work* work) { return static_cast<int>(work->workSection) == i; };
            // The side-job title is added only if the section has at least one side job, so no
            // title stands over nothing. It joins the members too, or it would stay behind when
            // the section leaves.
            if (side && std::any_of(jobs.begin(), jobs.end(), inSection)) {
                Label& title = Widgets::KeyText(list, "SideJobs" + std::to_string(i + 1), "work_side_jobs", Type::Body,
                                                Colors::TextMuted, Align::Left, true);
                title.GetObject().rect.size.y = 64;
                section.members.push_back(&title.GetObject());
            }
            for (Work* work : jobs) {
                if (!inSection(work)) continue;
                WorkFormLittle& form = WorkFormLittle::Build(list, *work);
                cards.works.push_back(&form);
                section.members.push_back(&form.GetObject());
            }
        }
        cards.sections.push_back(&section);
        // The marker takes the last visible heading above its reading line, so sections must be
        // added here from top to bottom.
        marker.sections.push_back(&section);
    }
}

}  // namespace

void BuildWorkPage(Object& page, CatalogueCards& cards) {
    Image& card = Widgets::Card(page, "Card");
    card.GetObject().rect.Stretch(Space::ScreenMargin, 0, Space::ScreenMargin, Space::M);
    Object& panel = card.GetObject();
    Pinned(Widgets::Picture(panel, "Icon", "emoji:💼").GetObject(), {0, 0}, {Space::L, Space::M}, {88, 88});
    Pinned(Widgets::KeyText(panel, "Title", "shell_tab_work", Type::Heading, Colors::Text, Align::Left, true).GetObject(), {0, 0},
           {150, Space::M + 6}, {600, 80});

    Object& viewport = panel.AddChild("List");
    // The list starts 280 down to clear the title row and the strip pinned at 136; a change to the
    // height of either has to be matched here.
    viewport.rect.Stretch(Space::M, 280, Space::M, Space::M);
    Object& list = Widgets::ScrollColumn(viewport, Space::S);
    // This relies on ScrollColumn having put a LayoutGroup on the list it returns and, for the
    // line that fetches it below, a ScrollView on the viewport.
    auto& column = *list.GetComponent<LayoutGroup>();
    column.controlChildWidth = column.childForceExpandWidth = true;
    column.padding = Padding::Symmetric(Space::S, Space::M);
    ScrollView& scroll = *viewport.GetComponent<ScrollView>();
    page.AddComponent<WorkListFocus>().list = &scroll;

    // The strip: a chip per section that brings its heading to the top of the list.
    Object& strip = Pinned(panel.AddChild("Sections"), {0.5F, 0}, {0, 136},
                           {ChipSize * SectionCount + Space::S * (SectionCount - 1), ChipSize});
    strip.AddComponent<LayoutGroup>(LayoutDirection::Horizontal, Space::S).childAlignment = Align::Center;

    // The list, strip and scroll view are captured by reference, so the page must still exist when
    // the builder runs.
    cards.builders.push_back([&list, &strip, &scroll](CatalogueCards& built) { FillSections(built, list, strip, scroll); });
}

}  // namespace ll
