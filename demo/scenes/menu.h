#pragma once
// The demo's menu as data, so the window builds its menu bar from it and the
// gallery names each picture by its menu item. A caption marks its mnemonic
// with '&' ("&&" is a literal '&').

#include <span>
#include <string>
#include <string_view>

namespace quorl::demo {

enum class MenuEntryKind {
  Item,       // a command with an id
  Separator,  // a line between items
  Popup,      // a submenu of further entries
};

struct MenuEntry {
  MenuEntryKind kind = MenuEntryKind::Separator;
  const char* caption = nullptr;         // null for a separator
  int id = 0;                            // command id of an item, else 0
  bool checked = false;                  // the item starts with a check mark
  std::span<const MenuEntry> children;   // the entries of a popup
};

// The popups of the menu bar, left to right.
std::span<const MenuEntry> MainMenu();

// The item with command id `id`, or null.
const MenuEntry* FindMenuItem(int id);

// The caption as shown, without its mnemonic marks: "E&xit" -> "Exit".
std::string WithoutMnemonic(std::string_view caption);

// The popups and the item leading to `id`, joined by " > " and without
// mnemonic marks, e.g. "Graphs > Bar graph > 3D Bar-Graph"; empty when no
// item has that id.
std::string MenuPath(int id);

}  // namespace quorl::demo
