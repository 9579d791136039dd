#include "shell/error_box.h"

#include "shell/message_box.h"

#include <algorithm>

namespace quorl::demo {

ErrorBox::ErrorBox(GtkWindow* owner) : owner_(owner) {}

ErrorBox::~ErrorBox() {
  if (idleSource_ != 0) g_source_remove(idleSource_);
}

void ErrorBox::Report(std::string_view message) {
  std::string text(message);
  if (shown_.contains(text) || std::find(pending_.begin(), pending_.end(), text) != pending_.end()) return;
  pending_.push_back(std::move(text));
  if (idleSource_ == 0) idleSource_ = g_idle_add(ShowPending, this);
}

void ErrorBox::Rearm() { shown_.clear(); }

gboolean ErrorBox::ShowPending(gpointer self) {
  auto* box = static_cast<ErrorBox*>(self);
  // Paints while a box is up may report more; they join the queue and show
  // after this one, from this same call.
  while (!box->pending_.empty()) {
    const std::string message = std::move(box->pending_.front());
    box->pending_.pop_front();
    box->shown_.insert(message);
    ShowMessageBox(box->owner_, message.c_str(), "Error", MessageIcon::Warning);
  }
  box->idleSource_ = 0;
  return G_SOURCE_REMOVE;
}

}  // namespace quorl::demo
