#pragma once
// What the toolkit asks of the user interface: showing an error, showing the
// wait cursor and asking whether Escape was pressed. The application sets the
// hooks; the defaults print the error to standard error, show no cursor and
// report Escape as never pressed.

#include <functional>
#include <utility>
#include <string_view>

namespace quorl {

struct UserHooks {
  // Shows a message to the user and returns when it has been seen.
  std::function<void(std::string_view message)> showError;
  // true: show the wait cursor; false: restore the previous cursor.
  std::function<void(bool busy)> showWaitCursor;
  // true when the user has pressed Escape since the last poll.
  std::function<bool()> escapePressed;
};

// The defaults: "Error: <message>" on standard error, no cursor, never pressed.
UserHooks DefaultUserHooks();

// Installs new hooks (an empty member falls back to its default) and returns the old ones.
UserHooks SetUserHooks(UserHooks hooks);
const UserHooks& CurrentUserHooks();

// Installs hooks for the life of a scope and puts the previous ones back.
class ScopedUserHooks {
 public:
  explicit ScopedUserHooks(UserHooks hooks) : previous_(SetUserHooks(std::move(hooks))) {}
  ScopedUserHooks(const ScopedUserHooks&) = delete;
  ScopedUserHooks& operator=(const ScopedUserHooks&) = delete;
  ~ScopedUserHooks() { SetUserHooks(std::move(previous_)); }

 private:
  UserHooks previous_;
};

}  // namespace quorl
