// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/idle.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace forms {

namespace {

class Passes : public QObject {
public:
    Passes(QWidget* widget, std::function<bool()> pass) : QObject(widget), pass_(std::move(pass))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A widget painted while hidden is being drawn off the screen (see
        // Window::prepareFirstPaint): its first paint is still to come.
        if (event->type() == QEvent::Paint && static_cast<QWidget*>(watched)->isVisible()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, &Passes::next);
        }
        return false;
    }

private:
    void next()
    {
        if (pass_())
            QTimer::singleShot(0, this, &Passes::next);
        else
            deleteLater();
    }

    std::function<bool()> pass_;
};

}  // namespace

void inPassesAfterFirstPaint(QWidget* widget, std::function<bool()> pass)
{
    new Passes(widget, std::move(pass));
}

}  // namespace forms
