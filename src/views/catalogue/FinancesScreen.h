#pragma once

namespace ll {

class FinancesTab;
class Object;

// The finances panel on its own canvas above the game pages: a card with the heading, a
// scrolling list of rows by kind and the balance at the foot.
FinancesTab& BuildFinancesScreen(Object& sceneRoot);

}  // namespace ll
