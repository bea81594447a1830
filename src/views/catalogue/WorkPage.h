#pragma once

namespace ll {

class CatalogueCards;
class Object;

// The work page: the strip of career sections and, in one list, each section's heading
// with its jobs and side jobs.
void BuildWorkPage(Object& page, CatalogueCards& cards);

}  // namespace ll
