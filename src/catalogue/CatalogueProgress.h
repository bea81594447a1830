#pragma once

namespace ll {

struct CatalogueLists;

// What this life has done with each catalogue record, kept in the save slot record by record: the
// possessions ever current, the months in each job and course, each boost's last use.
namespace CatalogueProgress {

// Reads it into the records, and answers the power of the last main job in list order that was
// ever worked at (0 for none): the best job this life has held.
int Load(CatalogueLists& lists);

}  // namespace CatalogueProgress
}  // namespace ll
