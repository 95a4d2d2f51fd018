#include <QApplication>

#include "app/windows.h"
#include "forms/program.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QObject::connect(&forms::Program::instance(), &forms::Program::ended, &application, [] { QApplication::exit(0); });
    app::start();
    return application.exec();
}
