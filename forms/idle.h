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

// The same, once the widget (a top-level one) has painted as the active
// window, as a box does again when it is given the focus; a widget not made
// active goes on 50 ms after its first paint.
void inPassesAfterActivePaint(QWidget* widget, std::function<bool()> pass);

}  // namespace forms
