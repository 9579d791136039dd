#pragma once
// The menu bar, built from the demo's menu table: every caption, separator
// and command id, each '&' turned into the item's mnemonic.

#include <gtk/gtk.h>

#include <functional>
#include <map>

namespace quorl::demo {

class MenuBar {
 public:
  // `onCommand` gets the command id of each item the user chooses.
  explicit MenuBar(std::function<void(int id)> onCommand);
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  // The bar; the window that packs it owns it.
  GtkWidget* Widget() const { return bar_; }

  // Sets the check mark of item `id` without choosing the item.
  void SetChecked(int id, bool checked);

 private:
  static void OnActivate(GtkMenuItem* item, gpointer self);

  std::function<void(int)> onCommand_;
  GtkWidget* bar_;
  std::map<int, GtkCheckMenuItem*> checkItems_;
};

}  // namespace quorl::demo
