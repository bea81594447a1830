#pragma once

namespace ll {

class CatalogueCards;
class Object;
class SubTab;

// Fills the sub-tab panels of the life page with the cards of their categories, and keeps
// the cards (on the object given) in step with the game.
CatalogueCards& BuildCatalogueLists(Object& holder, SubTab& subTab);

}  // namespace ll
