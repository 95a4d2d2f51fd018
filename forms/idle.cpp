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
    Passes(QWidget* widget, std::function<bool()> pass, bool active)
        : QObject(widget), widget_(widget), pass_(std::move(pass)), active_(active)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A widget painted while hidden is being drawn off the screen (see
        // Window::prepareFirstPaint): its first paint is still to come.
        if (event->type() != QEvent::Paint || !widget_->isVisible())
            return false;
        if (active_ && !widget_->isActiveWindow()) {
            // Made active, it paints again; one never made active waits
            // no longer than that.
            QTimer::singleShot(50, this, &Passes::start);
            return false;
        }
        start();
        return false;
    }

private:
    void start()
    {
        if (started_)
            return;
        started_ = true;
        widget_->removeEventFilter(this);
        QTimer::singleShot(0, this, &Passes::next);
    }

    void next()
    {
        if (pass_())
            QTimer::singleShot(0, this, &Passes::next);
        else
            deleteLater();
    }

    QWidget* widget_;
    std::function<bool()> pass_;
    bool active_;
    bool started_ = false;
};

}  // namespace

void inPassesAfterFirstPaint(QWidget* widget, std::function<bool()> pass)
{
    new Passes(widget, std::move(pass), false);
}

void inPassesAfterActivePaint(QWidget* widget, std::function<bool()> pass)
{
    new Passes(widget, std::move(pass), true);
}

}  // namespace forms
