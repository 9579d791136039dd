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
  if (client.right <= 0 || client.bottom <= 0) return TRUE;

  // The scene is drawn on an image the size of the client area, then copied
  // to the window. On image memory the back end sets the classic pixels of
  // one-pixel lines itself, faster than Cairo strokes them and exactly as in
  // the pictures the command line writes; on a window surface it could only
  // stroke them through Cairo.
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, client.right, client.bottom);
  cairo_t* imageCr = cairo_create(image);
  cairo_set_source_rgb(imageCr, 1.0, 1.0, 1.0);  // the window's background, under every scene
  cairo_paint(imageCr);
  {
    const auto dc = CreateCairoDC(imageCr, DeviceCaps{client.right, client.bottom, 96, 96});
    PaintScene(canvas->state_, dc.get(), client);
    // The device ends with this paint; no scene may draw on it later.
    canvas->state_.SceneDC = nullptr;
  }
  cairo_destroy(imageCr);
  cairo_surface_flush(image);

  cairo_set_source_surface(cr, image, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(image);
  return TRUE;
}

}  // namespace quorl::demo
