// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/window.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMoveEvent>
#include <QPainter>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>
#include <memory>
#include <utility>

#include "forms/accessible.h"
#include "forms/controls.h"
#include "forms/idle.h"
#include "forms/program.h"
#include "forms/units.h"

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace forms {

namespace {

// Has the system give the pages of a picture of a window on the screen their
// memory now, on a thread of Qt's pool, as the first paint would by touching
// them one by one. Nothing is written to the picture. The pages go a piece at
// a time, so the program's own mapping of memory on other threads never waits
// long behind them; a picture given back meanwhile only ends the work early.
void giveMemoryOnThread(const QImage& picture)
{
#ifdef MADV_POPULATE_WRITE
    static constexpr quintptr page = 4096, piece = 64 * 1024;
    const quintptr begin = quintptr(picture.constBits()) & ~(page - 1);
    const quintptr end = quintptr(picture.constBits()) + quintptr(picture.sizeInBytes());
    QThreadPool::globalInstance()->start([begin, end] {
        for (quintptr at = begin; at < end; at += piece) {
            if (madvise(reinterpret_cast<void*>(at), qMin(piece, end - at), MADV_POPULATE_WRITE) != 0)
                return;
        }
    });
#else
    Q_UNUSED(picture);
#endif
}

}  // namespace

Window::Window(const char* name, const QString& caption, quint32 back, int widthTwips, int heightTwips)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    installAccessibility();
    setObjectName(QString::fromLatin1(name));
    // A window closed by its close box is gone: its next touch builds it anew.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setFixedSize(px(widthTwips), px(heightTwips));
    QPalette p = palette();
    p.setColor(QPalette::Window, colour(back));
    setPalette(p);
    setAutoFillBackground(true);
    prepareHiddenTexts(this);
}

void Window::setVisible(bool visible)
{
    if (visible)
        placeOnScreen();
    QWidget::setVisible(visible);
    if (!visible && !kept_) {
        // A hidden window gives back its decoded pictures at once, and its
        // picture of itself on the screen (as large as the window, in the
        // display's shared memory) with its native window a moment later;
        // shown again, it decodes and paints anew.
        for (ImageBox* box : findChildren<ImageBox*>())
            box->releasePicture();
        if (!hidden().contains(this))
            hidden().append(this);
        QTimer::singleShot(0, this, [] { giveBackHidden(0); });
    }
    if (visible && !focused_) {
        focused_ = true;
        for (QWidget* w : order_) {
            if (w->isVisibleTo(this) && w->isEnabled()) {
                w->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
}

void Window::placeOnScreen()
{
    if (placed_)
        return;
    placed_ = true;
    QRect frame(QPoint(), size());
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
    home_ = pos();
}

QList<QPointer<Window>>& Window::hidden()
{
    static QList<QPointer<Window>> windows;
    return windows;
}

QList<QPointer<QWidget>>& Window::dismissed()
{
    // Never destroyed: a box still waiting at the very end of the program
    // stays reachable rather than lost.
    static auto* widgets = new QList<QPointer<QWidget>>;
    return *widgets;
}

void Window::deleteOnceShownPainted(QWidget* gone)
{
    gone->hide();
    dismissed().append(gone);
    QTimer::singleShot(0, [] { giveBackHidden(0); });
}

void Window::giveBackHidden(int waited)
{
    // After the event at hand, which may be on its way through a native
    // window given back, and after the window shown in place of the hidden
    // one has been mapped and painted, which the giving back would hold up;
    // that may be a message box (the evaluation's instructions come up alone).
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !w->testAttribute(Qt::WA_Mapped) && waited < 50) {
            QTimer::singleShot(10, w, [waited] { giveBackHidden(waited + 1); });
            return;
        }
    }
    for (const QPointer<Window>& w : std::exchange(hidden(), {})) {
        if (!w || w->isVisible())
            continue;
        if (w->testAttribute(Qt::WA_WState_Created))
            w->destroy();
    }
    for (const QPointer<QWidget>& w : std::exchange(dismissed(), {}))
        delete w.data();
}

void Window::prepareFirstPaint(QWidget* box)
{
    // The window paints itself into a scrap band of rows, a band a pass; then
    // it is placed and made its native window, hidden, and its picture of
    // itself on the screen, which the first paint would otherwise wait for
    // the display to make and the system to give memory to, page by page.
    constexpr int rows = 40;
    struct Steps {
        QPointer<Window> window;
        QImage scrap;
        int top = 0;
        bool native = false;
        int filled = 0;
    };
    auto steps = std::make_shared<Steps>();
    steps->window = this;
    // The box paints again once it is made the active window (its button
    // takes the focus): that paint goes first.
    inPassesAfterActivePaint(box, [steps] {
        Window* w = steps->window;
        if (!w || w->isVisible())
            return false;
        if (steps->top < w->height()) {
            if (steps->scrap.isNull()) {
                const qreal ratio = w->devicePixelRatioF();
                steps->scrap = QImage(QSize(w->width(), rows) * ratio, QImage::Format_RGB32);
                steps->scrap.setDevicePixelRatio(ratio);
            }
            w->render(&steps->scrap, QPoint(), QRegion(0, steps->top, w->width(), rows));
            steps->top += rows;
            if (steps->top >= w->height())
                steps->scrap = QImage();
            return true;
        }
        if (!steps->native) {
            steps->native = true;
            w->placeOnScreen();
            w->create();
            return true;
        }
        // Not while a window the pupil has left still holds its own picture
        // of itself (it gives it back in a moment): the two at once would
        // raise the program's peak of memory.
        if (!hidden().isEmpty())
            return true;
        QBackingStore* store = w->backingStore();
        if (!store)
            return false;
        if (store->size() != w->size()) {
            store->resize(w->size());
            return true;
        }
        // Filled a band a pass, so the system gives it its memory now.
        const QRect band(0, steps->filled, w->width(), rows * 4);
        store->beginPaint(band);
        QPainter(store->paintDevice()).fillRect(band, w->palette().color(QPalette::Window));
        store->endPaint();
        steps->filled += band.height();
        return steps->filled < w->height();
    });
}

void Window::makeScreenReadyWhileBuilt()
{
    placeOnScreen();
    create();
    QBackingStore* store = backingStore();
    if (!store)
        return;
    store->resize(size());
    if (const auto* picture = dynamic_cast<const QImage*>(store->paintDevice()))
        giveMemoryOnThread(*picture);
}

void Window::setKeyboardOrder(std::initializer_list<QWidget*> order)
{
    order_ = order;
    for (qsizetype i = 1; i < order_.size(); ++i)
        setTabOrder(order_[i - 1], order_[i]);
}

void Window::moveEvent(QMoveEvent* event)
{
    // The pupil cannot drag the window: a move by the window manager after the
    // window has been placed is undone.
    if (placed_ && event->spontaneous() && isVisible() && pos() != home_)
        move(home_);
    QWidget::moveEvent(event);
}

void Window::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Closing the last window on the screen ends the program rather than
    // leaving it running with nothing to show.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && qobject_cast<Window*>(w))
            return;
    endProgram();
}

}  // namespace forms
