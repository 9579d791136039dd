#include "shell/scene_canvas.h"

#include "scenes/commands.h"

#include <quorl/platform/cairo/cairo_device.h>

namespace quorl::demo {

SceneCanvas::SceneCanvas(DemoState& state) : state_(state), area_(gtk_drawing_area_new()) {
  gtk_widget_set_hexpand(area_, TRUE);
  gtk_widget_set_vexpand(area_, TRUE);
  g_signal_connect(area_, "draw", G_CALLBACK(OnDraw), this);
}

RECT SceneCanvas::ClientRect() const {
  return RECT{0, 0, gtk_widget_get_allocated_width(area_), gtk_widget_get_allocated_height(area_)};
}

void SceneCanvas::Repaint() { gtk_widget_queue_draw(area_); }

gboolean SceneCanvas::OnDraw(GtkWidget*, cairo_t* cr, gpointer self) {
  auto* canvas = static_cast<SceneCanvas*>(self);
  const RECT client = canvas->ClientRect();

  // The window's background, which every scene draws over.
  cairo_save(cr);
  cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
  cairo_paint(cr);
  cairo_restore(cr);

  if (client.right > 0 && client.bottom > 0) {
    const auto dc = CreateCairoDC(cr, DeviceCaps{client.right, client.bottom, 96, 96});
    PaintScene(canvas->state_, dc.get(), client);
    // The device ends with this paint; no scene may draw on it later.
    canvas->state_.SceneDC = nullptr;
  }
  return TRUE;
}

}  // namespace quorl::demo
