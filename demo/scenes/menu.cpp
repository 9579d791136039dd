/*
 * Describes the demo's menu bar as constant tables of MenuEntry values and finds entries in them
 * by command id. Three constexpr helpers build items, separators and popups. Each popup holds a
 * span over a child table defined before it. Search walks the tree depth first and, on a hit,
 * builds the caption path from the item outward as the recursion unwinds. FindMenuItem and
 * MenuPath are thin wrappers that differ only in whether that path is built.
 */
#include "scenes/menu.h"

#include <string>

namespace quorl::demo {
namespace {

// An item carries its command id. `checked` gives its starting check mark, which only 1501 sets.
constexpr MenuEntry Item(int id, const char* caption, bool checked = false) {
  return MenuEntry{MenuEntryKind::Item, caption, id, checked, {}};
}
// A separator is a value-initialised entry with no caption, id or children.
constexpr MenuEntry Separator() { return MenuEntry{}; }
// The span refers to a static table, so it stays valid for the whole program.
constexpr MenuEntry Popup(const char* caption, std::span<const MenuEntry> children) {
  return MenuEntry{MenuEntryKind::Popup, caption, 0, false, children};
}

constexpr MenuEntry kAreaMenu[] = {
    Item(101, "Area graph [&wedges]"),
    Item(102, "Area graph [&ribbons]"),
    Item(103, "Area graph [&math function]"),
};
constexpr MenuEntry kBarMenu[] = {Item(801, "&2D Bar-Graph"), Item(802, "&3D Bar-Graph")};
constexpr MenuEntry kPieMenu[] = {
    Item(901, "&2D Pie-Graph"), Item(903, "2D &Exploded Pie"), Separator(),
    Item(902, "&3D Pie-Graph"), Item(904, "3D Exploded &Pie"),
};
constexpr MenuEntry kScatterMenu[] = {Item(501, "&2D Scatter-Graph"), Item(502, "&3D Scatter-Graph")};
constexpr MenuEntry kSurfaceMenu[] = {
    Item(401, "&F(X, Y) graph"),
    Item(402, "Discrete points #&1"),
    Item(403, "Discrete points #&2"),
};
constexpr MenuEntry kLogMenu[] = {
    Item(701, "Linear-Y/Log-&X"),
    Item(702, "Log-&Y/Linear-X"),
    Item(703, "&Log-Y/Log-X"),
};
constexpr MenuEntry kContourMenu[] = {Item(910, "Contour &Lines"), Item(911, "Contour &Fills")};

constexpr MenuEntry kGraphsMenu[] = {
    Item(301, "X/&Y graph"),
    Popup("&Area/Ribbon graph", kAreaMenu),
    Popup("&Bar graph", kBarMenu),
    Popup("&Pie graph", kPieMenu),
    Popup("S&catter graph", kScatterMenu),
    Item(601, "S&mith graph"),
    Item(302, "&F(X) graph"),
    Popup("&3-D Surface graph", kSurfaceMenu),
    Item(201, "P&olar graph"),
    Popup("&Log graph", kLogMenu),
    Popup("&Contour graph", kContourMenu),
    Separator(),
    Item(1402, "E&xit"),
};

constexpr MenuEntry kPrintingMenu[] = {
    Item(1601, "&Print Setup"),           Separator(), Item(1303, "&X/Y Graph"), Separator(),
    Item(1301, "&Bar Graph [Blk + Wht]"), Item(1302, "Bar &Graph [Color]"),
};
constexpr MenuEntry kFeaturesMenu[] = {
    Item(1001, "&Multiple Graphs Per Window"),
    Item(1101, "Hatch Fill #&1"),
    Item(1102, "Hatch Fill #&2"),
    Item(1201, "&Selectable Axis Divisions"),
    Separator(),
    Popup("&Graph Printing", kPrintingMenu),
};

constexpr MenuEntry kOptionsMenu[] = {
    Item(1501, "&Use Bkg. Color Gradient", true),
    Separator(),
    Item(1401, "Abou&t..."),
};

// The first caption has a blank on each side, as the menu bar shows it.
constexpr MenuEntry kMenuBar[] = {
    Popup(" &Graphs ", kGraphsMenu),
    Popup("&Features", kFeaturesMenu),
    Popup("&Options", kOptionsMenu),
};

// Depth-first search for `id`; on success `path` holds the captions leading to it.
const MenuEntry* Search(std::span<const MenuEntry> entries, int id, std::string* path) {
  // Entries are tried in table order, children before later siblings. A duplicated id would
  // therefore resolve to its first occurrence.
  for (const MenuEntry& entry : entries) {
    if (entry.kind == MenuEntryKind::Item && entry.id == id) {
      // The path starts with the item's own caption, with its mnemonic removed.
      if (path) *path = WithoutMnemonic(entry.caption);
      return &entry;
    }
    if (entry.kind != MenuEntryKind::Popup) continue;
    if (const MenuEntry* found = Search(entry.children, id, path)) {
      if (path) {
        std::string popup = WithoutMnemonic(entry.caption);
        // Blanks are trimmed from popup captions, so " &Graphs " becomes "Graphs". MenuPath(101)
        // yields "Graphs > Area/Ribbon graph > Area graph [wedges]".
        const auto first = popup.find_first_not_of(' ');
        const auto last = popup.find_last_not_of(' ');
        *path = popup.substr(first, last - first + 1) + " > " + *path;
      }
      return found;
    }
  }
  return nullptr;
}

}  // namespace

std::span<const MenuEntry> MainMenu() { return kMenuBar; }

// Passing no path skips the string work; only the entry is returned.
const MenuEntry* FindMenuItem(int id) { return Search(kMenuBar, id, nullptr); }

std::string WithoutMnemonic(std::string_view caption) {
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // "S&mith graph" becomes "Smith graph" and "A&&B" becomes "A&B". A '&' at the very end has
    // nothing after it, so it is kept as is.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // keep what follows, also a second '&'
    shown += caption[i];
  }
  return shown;
}

std::string MenuPath(int id) {
  std::string path;
  // An id with no menu item gives an empty string.
  return Search(kMenuBar, id, &path) ? path : std::string();
}

}  // namespace quorl::demo
