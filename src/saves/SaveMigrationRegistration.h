#pragma once

namespace ll {

// Runs the save version check whenever the menu opens, and offers it to the console.
void RegisterSaveMigration();

}  // namespace ll
