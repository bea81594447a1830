#pragma once

namespace ll {

// The browser's back (the phone's back gesture, the back button) comes to the game as the
// back key, as Escape does, and leaves the page only when the game itself quits.
void ListenForBrowserBack();

}  // namespace ll
