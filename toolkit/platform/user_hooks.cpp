/*
 * Holds one process-wide set of hooks in a function-local static, filled with the defaults on
 * first use; SetUserHooks swaps in a new set and returns the old one for restoring.
 */
#include <quorl/platform/user_hooks.h>

#include <iostream>

namespace quorl {
namespace {

UserHooks& Installed() {
  static UserHooks hooks = DefaultUserHooks();
  return hooks;
}

}  // namespace

UserHooks DefaultUserHooks() {
  UserHooks hooks;
  hooks.showError = [](std::string_view message) { std::cerr << "Error: " << message << '\n' << std::flush; };
  hooks.showWaitCursor = [](bool) {};
  hooks.escapePressed = [] { return false; };
  return hooks;
}

UserHooks SetUserHooks(UserHooks hooks) {
  UserHooks defaults = DefaultUserHooks();
  // Empty members take fresh defaults, so every installed hook stays callable.
  if (!hooks.showError) hooks.showError = std::move(defaults.showError);
  if (!hooks.showWaitCursor) hooks.showWaitCursor = std::move(defaults.showWaitCursor);
  if (!hooks.escapePressed) hooks.escapePressed = std::move(defaults.escapePressed);
  return std::exchange(Installed(), std::move(hooks));
}

const UserHooks& CurrentUserHooks() { return Installed(); }

}  // namespace quorl
