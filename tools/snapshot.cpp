// Renders the program's windows to PNG files, as the pupil sees them at their
// first showing, and each lesson window again with its inner panel open:
//   snapshot <folder>
// Run it with QT_QPA_PLATFORM=offscreen to need no display.
#include <QApplication>
#include <QDir>

#include "app/windows.h"
#include "evaluation/form4.h"
#include "forms/window.h"
#include "lessons/form1.h"
#include "lessons/form2.h"
#include "lessons/form3.h"

namespace {

void save(QWidget* window, const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    window->grab().save(path);
    qInfo("%s", qPrintable(path));
}

void snapshot(forms::Window* window, const QString& folder)
{
    window->show();
    save(window, folder, window->objectName().toLower());
    for (QWidget* panel : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (panel->objectName().startsWith(QLatin1String("Capa"))) {
            panel->show();
            save(window, folder, window->objectName().toLower() + QLatin1Char('-') + panel->objectName().toLower());
            panel->hide();
        }
    }
    window->hide();
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    app::start();
    snapshot(app::form1(), folder);
    snapshot(app::form2(), folder);
    snapshot(app::form3(), folder);
    snapshot(app::form4(), folder);
    return 0;
}
