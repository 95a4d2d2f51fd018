#include <QApplication>

#include "app/sessionbus.h"
#include "app/windows.h"
#include "forms/program.h"

int main(int argc, char* argv[])
{
    app::leaveAbsentSessionBusAlone();
    QApplication application(argc, argv);
    QObject::connect(&forms::Program::instance(), &forms::Program::ended, &application, [] { QApplication::exit(0); });
    app::start();
    return application.exec();
}
