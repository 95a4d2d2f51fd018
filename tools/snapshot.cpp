// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's windows to PNG files, as the pupil sees them at their
// first showing, each lesson window again with its inner panel open, the
// evaluation's instructions box, and the evaluation once more after a grading:
//   snapshot <folder>
// Run it with QT_QPA_PLATFORM=offscreen to need no display.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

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

// Renders the message box that comes up next (the evaluation's
// instructions, at its first opening), and the screen with it in its place,
// then dismisses it as the pupil would.
void answerNextMessageBox(const QString& folder)
{
    QTimer::singleShot(0, [folder] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            save(box, folder, QStringLiteral("messagebox"));
            QImage screen(box->screen()->geometry().size(), QImage::Format_RGB32);
            screen.fill(Qt::black);
            QPainter(&screen).drawPixmap(box->geometry().topLeft(), box->grab());
            const QString path = QDir(folder).filePath(QStringLiteral("messagebox-screen.png"));
            screen.save(path);
            qInfo("%s", qPrintable(path));
            box->findChild<QPushButton*>()->click();
        }
    });
}

// The evaluation graded with some answers given, some right and some wrong.
void snapshotGraded(Form4* window, const QString& folder)
{
    window->show();
    window->Text1->setText(QStringLiteral("3"));
    window->Text2->setText(QStringLiteral("1"));
    window->Text3->setText(QStringLiteral("2"));
    window->Text4->setText(QStringLiteral("5"));
    window->Option1[0]->setChecked(true);
    window->Option2[1]->setChecked(true);
    window->Option3[0]->setChecked(true);
    window->Option4[0]->setChecked(true);
    window->Option6[1]->setChecked(true);
    window->Option7[0]->setChecked(true);
    window->Option8[0]->setChecked(true);
    window->Option9[2]->setChecked(true);
    window->Option10[0]->setChecked(true);
    window->validar->click();
    save(window, folder, window->objectName().toLower() + QStringLiteral("-graded"));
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
    answerNextMessageBox(folder);
    snapshot(app::form4(), folder);
    snapshotGraded(app::form4(), folder);
    return 0;
}
