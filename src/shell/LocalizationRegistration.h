#pragma once

namespace ll {

// Adds the dictionary's lookups and the life summary to the console.
void RegisterLocalization();

}  // namespace ll
