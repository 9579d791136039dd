#pragma once
// The client area of the window. Every paint draws the current scene afresh
// through the Cairo back end over the whole area, at its current size, on
// white; before any scene is chosen it stays white.

#include "scenes/demo_state.h"

#include <quorl/platform/types.h>

#include <gtk/gtk.h>

namespace quorl::demo {

class SceneCanvas {
 public:
  explicit SceneCanvas(DemoState& state);
  SceneCanvas(const SceneCanvas&) = delete;
  SceneCanvas& operator=(const SceneCanvas&) = delete;

  // The drawing area; the window that packs it owns it.
  GtkWidget* Widget() const { return area_; }

  // (0, 0, width, height) of the area as it is now.
  RECT ClientRect() const;

  // Repaints the whole area soon, from scratch.
  void Repaint();

 private:
  static gboolean OnDraw(GtkWidget* area, cairo_t* cr, gpointer self);

  DemoState& state_;
  GtkWidget* area_;
};

}  // namespace quorl::demo
