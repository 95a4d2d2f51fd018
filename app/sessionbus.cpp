// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sessionbus.h"

#include <QFileInfo>
#include <QtGlobal>

namespace app {

void leaveAbsentSessionBusAlone()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // The bus of the user's session, where libdbus looks before it launches one.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QLatin1String("/bus")))
        return;
    // libdbus knows no transport of this name: a connection fails at once,
    // and no bus is launched in its place.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

}  // namespace app
