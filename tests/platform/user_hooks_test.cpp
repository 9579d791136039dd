/*
 * Tests the process-wide user hooks. By default, showError writes "Error: " plus the message and a
 * newline to std::cerr, the wait cursor does nothing, and escapePressed returns false.
 * SetUserHooks fills the members a caller leaves empty with those defaults and returns the hooks
 * it replaced. ScopedUserHooks and ErrorCapture put the previous hooks back when they end, and
 * StderrCapture redirects std::cerr so the printed text can be compared.
 */
#include <quorl/platform/user_hooks.h>

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace quorl {
namespace {

// Sends std::cerr into a string for the life of the object.
class StderrCapture {
 public:
  // text_ is declared before previous_, so its buffer exists before it is swapped into std::cerr.
  StderrCapture() : previous_(std::cerr.rdbuf(text_.rdbuf())) {}
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;
  // The destructor body runs before text_ is destroyed, so std::cerr never points at a freed
  // buffer.
  ~StderrCapture() { std::cerr.rdbuf(previous_); }
  std::string Text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  std::streambuf* previous_;
};

TEST(DefaultUserHooks, PrintErrorsAndNeitherWaitNorStop) {
  const UserHooks hooks = DefaultUserHooks();
  StderrCapture stderrText;
  hooks.showError("Cannot Scale Data:  xmax = xmin");
  hooks.showWaitCursor(true);
  hooks.showWaitCursor(false);
  EXPECT_FALSE(hooks.escapePressed());
  EXPECT_EQ(stderrText.Text(), "Error: Cannot Scale Data:  xmax = xmin\n");
}

TEST(SetUserHooks, FillsEmptyMembersAndReturnsThePreviousHooks) {
  int escapes = 0;
  UserHooks mine;
  // The lambda counts each call and always returns true.
  mine.escapePressed = [&escapes] { return ++escapes > 0; };
  UserHooks previous = SetUserHooks(mine);

  EXPECT_TRUE(CurrentUserHooks().escapePressed());
  EXPECT_EQ(escapes, 1);
  ASSERT_TRUE(CurrentUserHooks().showError);
  ASSERT_TRUE(CurrentUserHooks().showWaitCursor);
  StderrCapture stderrText;
  CurrentUserHooks().showError("x");
  EXPECT_EQ(stderrText.Text(), "Error: x\n");

  // Passing back the saved hooks reinstalls the defaults, and the hooks handed back are `mine`, so
  // calling them still increments `escapes`.
  UserHooks replaced = SetUserHooks(std::move(previous));
  replaced.escapePressed();
  EXPECT_EQ(escapes, 2);  // what came back is the hooks that were installed
  EXPECT_FALSE(CurrentUserHooks().escapePressed());
}

TEST(ScopedUserHooks, PutsThePreviousHooksBack) {
  bool busy = false;
  {
    UserHooks mine;
    mine.showWaitCursor = [&busy](bool on) { busy = on; };
    ScopedUserHooks scope(mine);
    CurrentUserHooks().showWaitCursor(true);
    EXPECT_TRUE(busy);
  }
  CurrentUserHooks().showWaitCursor(false);
  EXPECT_TRUE(busy);  // the scoped hook is gone, so nothing changed it
}

TEST(ErrorCapture, CollectsMessagesInsteadOfPrinting) {
  StderrCapture stderrText;
  {
    testing::ErrorCapture errors;
    CurrentUserHooks().showError("first");
    CurrentUserHooks().showError("second");
    EXPECT_EQ(errors.Messages(), (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(CurrentUserHooks().escapePressed());
  }
  // Nothing reached std::cerr while the capture was active, and once it ends the default printing
  // is back.
  EXPECT_EQ(stderrText.Text(), "");
  CurrentUserHooks().showError("after");
  EXPECT_EQ(stderrText.Text(), "Error: after\n");
}

}  // namespace
}  // namespace quorl
