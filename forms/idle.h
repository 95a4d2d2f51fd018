// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work done while the pupil reads: after a window's first paint, in short
// passes of the event loop, so that a click waits at most for one pass.

#include <functional>

class QWidget;

namespace forms {

// Once the widget has painted for the first time (after that paint and its
// flush to the screen), runs the pass at idle, and again at each next pass of
// the event loop for as long as it returns true. The work ends with the
// widget.
void inPassesAfterFirstPaint(QWidget* widget, std::function<bool()> pass);

}  // namespace forms
