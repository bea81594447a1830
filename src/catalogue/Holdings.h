#pragma once
#include <array>

#include "catalogue/Catalogue.h"
#include "catalogue/Courses.h"
#include "catalogue/Jobs.h"
#include "catalogue/Possessions.h"

namespace ll {

struct Requirement;

// What a life holds now: its possessions, its jobs and its courses, over one catalogue's lists.
struct Holdings {
    explicit Holdings(const CatalogueLists& catalogue)
        : lists(catalogue), possessions(catalogue), jobs(catalogue), courses(catalogue) {}

    const CatalogueLists& lists;
    Possessions possessions;
    Jobs jobs;
    Courses courses;

    // The best basic possessions and jobs this life has reached: what a revival puts back.
    struct Reached {
        std::array<Item*, BasicPossessionTypes.size()> basics{};  // none for a kind never held
        Work* main = nullptr;
        Work* side = nullptr;
    };
    Reached BestReached() const;

    // A life that holds nothing, for the questions asked while no game scene is open.
    static const Holdings& None();

    // The needed possessions are held (or, with orBetter, beaten), the needed course finished and
    // the needed job held or worked long enough; health, mood and money are not weighed here.
    bool Meets(const Requirement& requirement, bool orBetter) const;
};

}  // namespace ll
