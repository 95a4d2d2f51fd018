// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "app/sessionbus.h"
#include "app/windows.h"
#include "forms/program.h"
#include "forms/units.h"

// Runs the application until the program reports its end; the bus address is settled first, since
// Qt may use D-Bus once QApplication exists.
int main(int argc, char* argv[])
{
    app::leaveAbsentSessionBusAlone();
    QApplication application(argc, argv);
    forms::prepareFonts();
    QObject::connect(&forms::Program::instance(), &forms::Program::ended, &application, [] { QApplication::exit(0); });
    app::start();
    return application.exec();
}
