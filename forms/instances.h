// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one instance of each window, reached by the window's name. The program
// says once how each of its windows is built (app/windows.cpp); a window is
// built at its first touch (the first call that names it), in its designed
// state, and its load event runs to its end before the caller goes on. From
// then on the same instance serves until the program ends, hidden and shown
// again but never destroyed by the program. A window that the pupil closes
// with its close box is gone, and its next touch builds it afresh.

namespace forms {

class Window;

// How a window of that name is built.
void defineWindow(const char* name, Window* (*build)());

// The one instance of the window of that name.
Window* window(const char* name);

// The window whose load event is running, built and not yet shown; or null.
Window* loadingWindow();

// The same, as its own class, for a handler that reaches into a control of
// another window.
template <class W>
W* window(const char* name)
{
    return static_cast<W*>(window(name));
}

}  // namespace forms
