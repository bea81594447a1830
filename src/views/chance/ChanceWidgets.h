#pragma once
#include <functional>
#include <string>

#include "engine/Geometry.h"

namespace ll {

class Label;
class Object;

// Pieces both games' screens are made of, so the table and the machine read as one casino.
namespace ChanceWidgets {

// The text of a dictionary key; empty while no dictionary is loaded (scenes built for tests).
std::string Text(const std::string& key);
// A full-screen game over the tab bar: its backdrop colour, the title of a key and the close button.
Object& GameScreen(Object& parent, const std::string& name, const std::string& titleKey, Color backdrop,
                   std::function<void()> onClose);
// A small framed value with its caption above: the total, the last win, the bonus spins.
Label& ValueBox(Object& parent, const std::string& name, const std::string& captionKey, Vec2 at, Vec2 size, Color frame);
// The player's money in a value box, kept up to date.
Label& MoneyBox(Object& parent, Vec2 at, Vec2 size, Color frame);

}  // namespace ChanceWidgets
}  // namespace ll
