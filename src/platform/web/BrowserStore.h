#pragma once

namespace ll {

// The data folder of the browser build lives in memory and is kept in the browser's IndexedDB
// (BrowserStore.js loads it before the game starts and holds the page's claim on it).
namespace BrowserStore {
// Writes the folder back when a frame changed it (the store's commit, a journal line), one
// write at a time: a tab closed or reloaded at any moment loses at most the last second.
void AfterFrame();
// Tells the player why the game stopped, on the page, and writes back what was kept.
void ShowFailure(const char* message);
}  // namespace BrowserStore

}  // namespace ll
