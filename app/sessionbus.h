// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program starts no process of its own. Where no session bus runs, the
// first use of D-Bus inside Qt (accessibility, for one) would have libdbus
// launch a dbus-daemon of its own, which outlives the program.

namespace app {

// Before the QApplication is made: when DBUS_SESSION_BUS_ADDRESS is unset and
// no bus listens at $XDG_RUNTIME_DIR/bus, points the address at no bus at
// all, so that every use of D-Bus fails at once and nothing is launched. A
// session bus that is there is used as before.
void leaveAbsentSessionBusAlone();

}  // namespace app
