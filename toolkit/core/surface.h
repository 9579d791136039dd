#pragma once
// Free helpers shared by the whole toolkit and its callers: rounding to device
// units, rectangle measures, the 64-colour table, the error box and the wait cursor.

#include <quorl/platform/types.h>

#include <string_view>

namespace quorl {

// floor(x), plus 1 when the fraction is at least 0.5 (half rounds up, also for
// negative x). NaN gives 0 and values beyond the int range saturate, so no
// computed coordinate is ever undefined.
int RoundToInt(double x);
// Drops the fraction towards zero, with the same NaN and range rules as RoundToInt.
int TruncToInt(double x);

int RectWidth(const RECT& r);   // |left - right|
int RectHeight(const RECT& r);  // |top - bottom|
POINT RectCenter(const RECT& r);  // ((left + right) / 2, (top + bottom) / 2), truncating

// Entry `index` of the 64-colour table; black outside 0..63.
COLORREF ColorFromIndex(int index);

// Shows `message` to the user in the error box (see user_hooks.h).
void ReportError(std::string_view message);

// 1 shows the wait cursor, 0 restores the previous one; other values do nothing.
// Calls come in pairs, 1 then 0.
void WaitCursor(int mode);

}  // namespace quorl
