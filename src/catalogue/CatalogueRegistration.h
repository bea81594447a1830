#pragma once

namespace ll {

// Adds the catalogue owner and the offer manager to the game scene, and registers the catalogue's console values and operations.
// Checks the designer data at once, so that bad data stops start-up.
void RegisterCatalogue();

}  // namespace ll
