/*
 * Builds the GTK menu bar from the demo's menu table and routes chosen items back as command ids.
 * The constructor walks MainMenu() recursively: each Popup becomes a submenu, each Separator a
 * separator item, and each Item a plain or check item that carries its id as object data.
 * OnActivate reads that id back and calls onCommand_. Items that start checked are remembered by
 * id, so SetChecked can change their mark later.
 */
#include "shell/menu_bar.h"

#include "scenes/menu.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace quorl::demo {
namespace {

// Key under which each item's command id is stored on its GObject; OnActivate reads it back with
// the same key.
constexpr const char* kCommandKey = "quorl-command-id";

// "&" marks the mnemonic, "&&" a literal "&"; GTK marks it with "_", so a
// literal "_" is doubled.
std::string GtkMnemonic(std::string_view caption) {
  std::string label;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const char c = caption[i];
    if (c == '_') {
      label += "__";
    } else if (c == '&' && i + 1 < caption.size() && caption[i + 1] == '&') {
      label += '&';
      ++i;
    } else {
      // A lone '&', including a trailing one, becomes GTK's '_'.
      label += c == '&' ? '_' : c;
    }
  }
  return label;
}

}  // namespace

MenuBar::MenuBar(std::function<void(int id)> onCommand)
    : onCommand_(std::move(onCommand)), bar_(gtk_menu_bar_new()) {
  // Builds the entries of one menu shell, descending into popups.
  auto fill = [this](auto& self, GtkWidget* shell, std::span<const MenuEntry> entries) -> void {
    for (const MenuEntry& entry : entries) {
      GtkWidget* item = nullptr;
      const std::string label = entry.caption ? GtkMnemonic(entry.caption) : std::string();
      switch (entry.kind) {
        case MenuEntryKind::Separator: item = gtk_separator_menu_item_new(); break;
        case MenuEntryKind::Popup: {
          item = gtk_menu_item_new_with_mnemonic(label.c_str());
          GtkWidget* popup = gtk_menu_new();
          self(self, popup, entry.children);
          gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), popup);
          break;
        }
        case MenuEntryKind::Item:
          if (entry.checked) {
            item = gtk_check_menu_item_new_with_mnemonic(label.c_str());
            gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), TRUE);
            // Only items that start checked are recorded, so SetChecked ignores the ids of items
            // built unchecked.
            checkItems_[entry.id] = GTK_CHECK_MENU_ITEM(item);
          } else {
            item = gtk_menu_item_new_with_mnemonic(label.c_str());
          }
          g_object_set_data(G_OBJECT(item), kCommandKey, GINT_TO_POINTER(entry.id));
          g_signal_connect(item, "activate", G_CALLBACK(OnActivate), this);
          break;
      }
      gtk_menu_shell_append(GTK_MENU_SHELL(shell), item);
    }
  };
  // The lambda receives itself as a parameter so that it can recurse into popups.
  fill(fill, bar_, MainMenu());
}

void MenuBar::SetChecked(int id, bool checked) {
  // set_active emits "toggled", not "activate", so this chooses no command.
  if (const auto found = checkItems_.find(id); found != checkItems_.end()) {
    gtk_check_menu_item_set_active(found->second, checked ? TRUE : FALSE);
  }
}

void MenuBar::OnActivate(GtkMenuItem* item, gpointer self) {
  // Only Item entries connect this handler, so the id read here is always an item's command id.
  const int id = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(item), kCommandKey));
  static_cast<MenuBar*>(self)->onCommand_(id);
}

}  // namespace quorl::demo
