// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMoveEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QTextEdit>
#include <QTimer>

#include "forms/controls.h"

namespace forms {

namespace {

// The move and resize events a widget missed while hidden, as Qt sends them
// when it is shown, and then no more.
void sendPendingGeometry(QWidget* w)
{
    if (w->testAttribute(Qt::WA_PendingMoveEvent)) {
        QMoveEvent event(w->pos(), w->pos());
        QCoreApplication::sendEvent(w, &event);
        w->setAttribute(Qt::WA_PendingMoveEvent, false);
    }
    if (w->testAttribute(Qt::WA_PendingResizeEvent)) {
        QResizeEvent event(w->size(), QSize());
        QCoreApplication::sendEvent(w, &event);
        w->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
}

// A text box lays its document out when it learns its size, which a hidden
// box learns only when shown: it is given its size now, as its showing would
// give it, the box first and then its viewport and scroll bars.
void layOut(QTextEdit* box)
{
    box->ensurePolished();
    sendPendingGeometry(box);
    for (QWidget* child : box->findChildren<QWidget*>())
        sendPendingGeometry(child);
}

// Waits for the window's first paint, then prepares one control after
// another, a slice of them a pass of the event loop.
class HiddenTexts : public QObject {
public:
    explicit HiddenTexts(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            for (QWidget* w : window_->findChildren<QWidget*>()) {
                if (!w->isVisible() && (qobject_cast<QTextEdit*>(w) || dynamic_cast<PreparesCaption*>(w)))
                    waiting_.append(w);
            }
            // After the paint at hand and its flush to the screen.
            QTimer::singleShot(0, this, &HiddenTexts::next);
        }
        return false;
    }

private:
    static constexpr qint64 sliceNs = 1'000'000;

    void next()
    {
        QElapsedTimer slice;
        slice.start();
        bool worked = false;
        while (!waiting_.isEmpty() && slice.nsecsElapsed() < sliceNs) {
            QWidget* w = waiting_.first();
            // A control shown in the meantime has laid itself out.
            if (!w || w->isVisible()) {
                waiting_.removeFirst();
                continue;
            }
            if (auto* box = qobject_cast<QTextEdit*>(w)) {
                // A long text takes a slice of its own.
                if (worked)
                    break;
                layOut(box);
            } else if (auto* caption = dynamic_cast<PreparesCaption*>(w)) {
                caption->prepareCaption();
            }
            waiting_.removeFirst();
            worked = true;
        }
        if (waiting_.isEmpty())
            deleteLater();
        else
            QTimer::singleShot(0, this, &HiddenTexts::next);
    }

    QWidget* window_;
    QList<QPointer<QWidget>> waiting_;
};

}  // namespace

void prepareHiddenTexts(QWidget* window)
{
    new HiddenTexts(window);
}

}  // namespace forms
