// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMoveEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QTextEdit>
#include <memory>

#include "forms/controls.h"
#include "forms/idle.h"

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

// Prepares the hidden controls of a window one after another, a slice of them
// a pass of the event loop.
class HiddenTexts {
public:
    explicit HiddenTexts(QWidget* window) : window_(window) {}

    // One slice; false once every control is ready.
    bool slice()
    {
        if (!listed_) {
            listed_ = true;
            for (QWidget* w : window_->findChildren<QWidget*>()) {
                if (!w->isVisible() && (qobject_cast<QTextEdit*>(w) || dynamic_cast<PreparesCaption*>(w)))
                    waiting_.append(w);
            }
        }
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
        return !waiting_.isEmpty();
    }

private:
    static constexpr qint64 sliceNs = 1'000'000;

    QWidget* window_;
    bool listed_ = false;
    QList<QPointer<QWidget>> waiting_;
};

}  // namespace

void prepareHiddenTexts(QWidget* window)
{
    auto texts = std::make_shared<HiddenTexts>(window);
    inPassesAfterFirstPaint(window, [texts] { return texts->slice(); });
}

}  // namespace forms
