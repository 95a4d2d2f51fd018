// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/controls.h"

#include <qdrawutil.h>

#include <QCoreApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QWindow>
#include <limits>
#include <map>
#include <tuple>
#include <type_traits>

#include "forms/pictures.h"

namespace forms {

namespace {

QColor colourOr(quint32 value, quint32 fallback)
{
    return colour(value == Default || value == Transparent ? fallback : value);
}

// Names the control, sets its place, font and visibility, and stacks it below
// the controls built before it in the same container.
template <class W>
W* place(W* w, const Def& def)
{
    w->setObjectName(QString::fromLatin1(def.name));
    w->setGeometry(rect(def.left, def.top, def.width, def.height));
    w->setFont(font(def.font));
    w->setEnabled(def.enabled);
    if (!def.tooltip.isEmpty())
        w->setToolTip(def.tooltip);
    if (!def.accessibleName.isEmpty())
        w->setAccessibleName(def.accessibleName);
    if (def.noDrop)
        w->setCursor(Qt::ForbiddenCursor);
    if (!def.visible)
        w->hide();
    w->lower();
    return w;
}

// The 3-D colours of a raised face, as the usual Windows scheme has them.
QPalette bevelPalette()
{
    QPalette p;
    p.setColor(QPalette::Light, colour(system(ButtonHighlight)));
    p.setColor(QPalette::Midlight, QColor(227, 227, 227));
    p.setColor(QPalette::Button, colour(system(ButtonFace)));
    p.setColor(QPalette::Dark, colour(system(ButtonShadow)));
    p.setColor(QPalette::Shadow, QColor(105, 105, 105));
    return p;
}

// The colours of an option button or a check box: its back colour fills it
// (a button would fill with its Button colour) and its text colour draws
// its caption.
void setChoiceColours(QAbstractButton* button, const Def& def)
{
    QPalette p = button->palette();
    p.setColor(QPalette::Window, colourOr(def.back, system(ButtonFace)));
    p.setColor(QPalette::WindowText, colourOr(def.fore, system(ButtonText)));
    p.setColor(QPalette::ButtonText, colourOr(def.fore, system(ButtonText)));
    button->setPalette(p);
    button->setBackgroundRole(QPalette::Window);
    button->setAutoFillBackground(def.back != Transparent);
}

// A raised face's bevel, or a pressed one's, as qDrawWinButton draws it with
// those colours: two lines of each shade, filled as bars, which the raster
// engine paints much faster than the polylines qDrawWinButton strokes. A face
// too small for the inner lines is left to qDrawWinButton.
void drawBevel(QPainter& p, const QRect& r, bool down)
{
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (w <= 4 || h <= 4) {
        qDrawWinButton(&p, r, bevelPalette(), down);
        return;
    }
    const QPalette palette = bevelPalette();
    const QColor light = palette.color(QPalette::Light), shadow = palette.color(QPalette::Shadow);
    const QColor face = palette.color(QPalette::Button), dark = palette.color(QPalette::Dark);
    const QColor& outerTopLeft = down ? shadow : light;
    const QColor& outerBottomRight = down ? light : shadow;
    const QColor& innerTopLeft = down ? dark : face;
    const QColor& innerBottomRight = down ? face : dark;
    p.fillRect(x, y, 1, h - 1, outerTopLeft);
    p.fillRect(x, y, w - 1, 1, outerTopLeft);
    p.fillRect(x, y + h - 1, w, 1, outerBottomRight);
    p.fillRect(x + w - 1, y, 1, h, outerBottomRight);
    p.fillRect(x + 1, y + 1, 1, h - 3, innerTopLeft);
    p.fillRect(x + 1, y + 1, w - 3, 1, innerTopLeft);
    p.fillRect(x + 1, y + h - 2, w - 2, 1, innerBottomRight);
    p.fillRect(x + w - 2, y + 1, 1, h - 2, innerBottomRight);
}

// The indicator of an option button as the style draws it on a solid back
// colour, kept for each look it takes: the style draws the circles as
// antialiased paths at every paint, which costs a form of many options more
// than the rest of its paint. The image holds the indicator with a margin of
// back colour round it, drawn exactly as onto the button itself.
const QImage& radioIndicator(const QAbstractButton* button, const QStyleOptionButton& option, QColor back)
{
    constexpr int margin = 2;
    const QPalette& pal = option.palette;
    const auto key = std::make_tuple(int(option.state), option.rect.width(), option.rect.height(), back.rgba(),
                                     pal.color(QPalette::Base).rgba(), pal.color(QPalette::WindowText).rgba(),
                                     pal.color(QPalette::Window).rgba(), pal.color(QPalette::Text).rgba(),
                                     pal.color(QPalette::Highlight).rgba(), button->devicePixelRatioF());
    static std::map<decltype(key), QImage> looks;
    auto it = looks.find(key);
    if (it == looks.end()) {
        const qreal ratio = button->devicePixelRatioF();
        QImage image(option.rect.adjusted(-margin, -margin, margin, margin).size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(back);
        QPainter p(&image);
        p.translate(margin - option.rect.x(), margin - option.rect.y());
        button->style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &p, button);
        p.end();
        it = looks.emplace(key, image).first;
    }
    return it->second;
}

// The caption's rectangle of an option button or a check box, beside its
// indicator of the width given.
QRect choiceCaption(const QAbstractButton* button, int indicatorWidth)
{
    return button->rect().adjusted(indicatorWidth + 5, 0, 0, 0);
}

// The font a control's paint draws its caption in: its own, for its screen.
QFont paintedFont(const QWidget* w)
{
    return QFont(w->font(), w);
}

// An option button or a check box: its indicator at the left, centred in
// height, and its caption wrapped beside it; grey when disabled.
void paintChoice(QAbstractButton* button, WrappedText& caption, QStyleOptionButton& option,
                 QStyle::PrimitiveElement indicator, QStyle::PixelMetric width, QStyle::PixelMetric height)
{
    QPainter p(button);
    const int w = button->style()->pixelMetric(width, &option, button);
    const int h = button->style()->pixelMetric(height, &option, button);
    option.rect = QRect(1, (button->height() - h) / 2, w, h);
    const QBrush& back = button->palette().brush(button->backgroundRole());
    if (indicator == QStyle::PE_IndicatorRadioButton && button->autoFillBackground() &&
        back.style() == Qt::SolidPattern && back.isOpaque())
        p.drawImage(option.rect.topLeft() - QPoint(2, 2), radioIndicator(button, option, back.color()));
    else
        button->style()->drawPrimitive(indicator, &option, &p, button);
    const QRect text = choiceCaption(button, w);
    p.setPen(button->isEnabled() ? button->palette().color(QPalette::WindowText) : colour(system(GrayText)));
    caption.draw(p, text, Qt::AlignLeft | Qt::AlignVCenter, button->text());
    if (button->hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(text.adjusted(-2, 0, -1, -1));
    }
}

// A text box's scroll bar, drawn as Qt draws it. The raster engine splits a
// fill of more than 95 rows into pieces for Qt's thread pool and waits for
// them, and on a bar this narrow the waking of the threads costs far more than
// the fill; so, while the pupil is not pointing at it or pressing it, the bar
// is drawn by the style as usual onto bands of fewer rows, which are then
// copied in. The bands of its last look are kept (a few kilobytes), so that a
// window shown again, which paints the whole of itself, copies its bars as
// they were instead of drawing them anew.
class ScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (pressed_ || underMouse()) {
            // Only Qt knows which of its parts is pressed or hovered.
            QScrollBar::paintEvent(event);
            return;
        }
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        const qreal ratio = devicePixelRatioF();
        const int rows = qMax(1, int(64 / ratio));
        const Look look{option.state,
                        option.rect,
                        option.minimum,
                        option.maximum,
                        option.sliderPosition,
                        option.sliderValue,
                        option.pageStep,
                        option.singleStep,
                        option.orientation,
                        option.upsideDown,
                        option.direction,
                        option.palette.cacheKey(),
                        option.activeSubControls,
                        ratio,
                        style()};
        // A style whose bars fade in and out animates them outside the option.
        if (!(look == look_) || bands_.isNull() || style()->styleHint(QStyle::SH_ScrollBar_Transient, &option, this)) {
            bands_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
            bands_.setDevicePixelRatio(ratio);
            bands_.fill(Qt::transparent);
            QImage band(QSize(width(), rows) * ratio, QImage::Format_ARGB32_Premultiplied);
            band.setDevicePixelRatio(ratio);
            QPainter kept(&bands_);
            kept.setCompositionMode(QPainter::CompositionMode_Source);
            for (int y = 0; y < height(); y += rows) {
                band.fill(Qt::transparent);
                QPainter b(&band);
                b.translate(0, -y);
                style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &b, this);
                b.end();
                kept.drawImage(0, y, band);
            }
            look_ = look;
        }
        QPainter p(this);
        const QRect area = event->rect();
        for (int y = area.top() - area.top() % rows; y <= area.bottom(); y += rows)
            p.drawImage(QPointF(0, y), bands_, QRectF(0, y * ratio, width() * ratio, rows * ratio));
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        pressed_ = true;
        QScrollBar::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QScrollBar::mouseReleaseEvent(event);
        pressed_ = false;
    }

private:
    // What the look of the bar depends on.
    struct Look {
        QStyle::State state;
        QRect rect;
        int minimum, maximum, sliderPosition, sliderValue, pageStep, singleStep;
        Qt::Orientation orientation;
        bool upsideDown;
        Qt::LayoutDirection direction;
        qint64 palette;
        QStyle::SubControls active;
        qreal ratio;
        const QStyle* style;
        bool operator==(const Look&) const = default;
    };

    bool pressed_ = false;
    Look look_{};
    QImage bands_;
};

// A multi-line text box. Qt lays its text out again at every resize, the one
// that comes when its window is first shown included; but the lines at the
// box's width are needed only to paint the box, its text or its scroll bar, so
// a box shown with its window waits to lay them out until the window is on the
// screen and about to paint (its first expose), and the window is mapped
// without waiting for its texts. Laid out before that paint, not inside it,
// the box's new lines and scroll bar range mark nothing for a second paint.
class TextBox : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

    // Paints of the scroll bar, which the box watches from here on.
    void watchScrollBar() { verticalScrollBar()->installEventFilter(this); }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            layOutForPaint();
        return QTextEdit::event(event);
    }
    bool viewportEvent(QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            layOutForPaint();
        return QTextEdit::viewportEvent(event);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == verticalScrollBar()) {
            layOutForPaint();
        } else if (event->type() == QEvent::Expose && watched->isWindowType() &&
                   static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            layOutForPaint();
        }
        return QTextEdit::eventFilter(watched, event);
    }
    void showEvent(QShowEvent* event) override
    {
        QTextEdit::showEvent(event);
        // Shown with a window not yet on the screen: its first expose comes
        // just before its first paint.
        if (resizePending_ && !painted_) {
            if (QWindow* shown = window()->windowHandle())
                shown->installEventFilter(this);
        }
    }
    void resizeEvent(QResizeEvent* event) override
    {
        const QWindow* shown = window()->windowHandle();
        if (!painted_ && !(shown && shown->isVisible())) {
            if (!resizePending_)
                sizeLaidOut_ = event->oldSize();
            resizePending_ = true;
            return;
        }
        resizePending_ = false;
        QTextEdit::resizeEvent(event);
    }

private:
    void layOutForPaint()
    {
        if (painted_)
            return;
        painted_ = true;
        if (resizePending_) {
            QResizeEvent resize(size(), sizeLaidOut_);
            QTextEdit::resizeEvent(&resize);
        }
    }

    bool painted_ = false;
    bool resizePending_ = false;
    QSize sizeLaidOut_;  // the size before the resizes that wait
};

// Qt's text box lays its new, empty document out while it is being built, in
// the application's font: that loads the font, and the first box built reads
// the system's whole font list for it, before its window can be mapped. The
// box never draws that layout: its text is laid out anew in its own font at
// its own width before it is painted. The document's layout announces itself
// to the document as it is made, before it lays anything out, so a box built
// while one of these is alive has its document leave layout until the box
// is built.
class EmptyLayoutSkipped : public QObject {
public:
    EmptyLayoutSkipped() { QCoreApplication::instance()->installEventFilter(this); }
    ~EmptyLayoutSkipped() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        // Nothing is laid out here: the box has set its page to no size,
        // which holds layout back until the box is resized.
        for (const QPointer<QTextDocument>& document : documents_)
            if (document)
                document->setLayoutEnabled(true);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            if (auto* document = qobject_cast<QTextDocument*>(watched); document && document->isLayoutEnabled()) {
                document->setLayoutEnabled(false);
                documents_.append(document);
            }
        }
        return false;
    }

private:
    QList<QPointer<QTextDocument>> documents_;
};

// Eight average characters of the font: the distance between tab stops.
qreal tabStop(const QFont& font)
{
    static QHash<QString, qreal> stops;
    const QString key = font.key();
    auto it = stops.constFind(key);
    if (it == stops.constEnd())
        it = stops.insert(key, 8 * QFontMetrics(font).averageCharWidth());
    return *it;
}

// The pixels QPainter::drawRect(r) covers with a solid pen one pixel wide,
// filled as four bars: the raster engine strokes an outline against every
// rectangle of the region being painted, which costs a large frame dearly.
void outline(QPainter& p, const QRect& r, const QColor& colour)
{
    if (r.width() < 0 || r.height() < 0) {
        p.setPen(colour);
        p.drawRect(r);
        return;
    }
    const int w = r.width() + 1, h = r.height() + 1;
    p.fillRect(r.x(), r.y(), w, 1, colour);
    p.fillRect(r.x(), r.y() + h - 1, w, 1, colour);
    p.fillRect(r.x(), r.y(), 1, h, colour);
    p.fillRect(r.x() + w - 1, r.y(), 1, h, colour);
}

}  // namespace

void WrappedText::prepare(const QFont& font, QSize size, Qt::Alignment align, const QString& text)
{
    if (!layout_ || text != text_ || size != size_ || align != align_ || font != font_)
        layOut(font, size, align, text);
}

void WrappedText::draw(QPainter& painter, const QRect& r, Qt::Alignment align, const QString& text)
{
    prepare(painter.font(), r.size(), align, text);
    if (offsets_.isEmpty())
        return;
    if (clip_) {
        painter.save();
        painter.setClipRect(QRectF(r), Qt::IntersectClip);
    }
    for (int i = 0; i < offsets_.size(); ++i)
        layout_->lineAt(i).draw(&painter, QPointF(r.topLeft()) + offsets_[i]);
    if (clip_)
        painter.restore();
}

void WrappedText::layOut(const QFont& font, QSize size, Qt::Alignment align, const QString& text)
{
    text_ = text;
    font_ = font;
    size_ = size;
    align_ = align;
    offsets_.clear();
    clip_ = false;
    QTextOption option(align);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTabStopDistance(tabStop(font));
    const int spacing = lineSpacing(font);
    const QFontMetricsF fm(font);
    if (spacing != QFontMetrics(font).lineSpacing()) {
        // Lines laid out one by one, at the spacing of the face the definition names.
        layout_ = std::make_unique<QTextLayout>(text, font);
        layout_->setCacheEnabled(true);
        layout_->setTextOption(option);
        layout_->beginLayout();
        int height = 0;
        for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
            line.setLineWidth(size.width());
            line.setPosition(QPointF(0, height));
            height += spacing;
        }
        layout_->endLayout();
        int top = 0;
        if (align & Qt::AlignVCenter)
            top = (size.height() - height) / 2;
        else if (align & Qt::AlignBottom)
            top = size.height() - height;
        for (int i = 0; i < layout_->lineCount(); ++i)
            offsets_.append(QPointF(0, top));
        return;
    }
    // The face's own spacing: the lines as QPainter::drawText lays them out
    // in a rectangle: a line break is a line separator, a tab is a space
    // unless the text is left-aligned, lines on whole pixels, no line after
    // the one that fills the rectangle, centred line by line, clipped to the
    // rectangle when they overflow it.
    QString t = text;
    for (QChar& c : t) {
        if (c == u'\r')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
        else if (c == u'\t' && !(align & Qt::AlignLeft))
            c = u' ';
    }
    layout_ = std::make_unique<QTextLayout>(t, font);
    layout_->setCacheEnabled(true);
    option.setAlignment(Qt::AlignLeft);
    layout_->setTextOption(option);
    if (t.isEmpty())
        return;
    layout_->beginLayout();
    const qreal leading = fm.leading();
    qreal height = -leading, width = 0;
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(qMax(0, size.width()));
        height = qCeil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = qMax(width, line.naturalTextWidth());
        if (height >= size.height())
            break;
    }
    layout_->endLayout();
    qreal top = 0, left = 0;
    if (align & Qt::AlignBottom)
        top = size.height() - height;
    else if (align & Qt::AlignVCenter)
        top = (size.height() - height) / 2;
    if (align & Qt::AlignHCenter)
        left = (size.width() - width) / 2;
    clip_ = !QRectF(QPointF(), QSizeF(size)).contains(QRectF(left, top, width, height));
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const qreal x = align & Qt::AlignHCenter ? (size.width() - layout_->lineAt(i).horizontalAdvance()) / 2 : 0;
        offsets_.append(QPointF(x, top));
    }
}

CommandButton::CommandButton(QWidget* parent, const Def& def)
    : QPushButton(def.caption, parent), face_(colourOr(def.graphical ? def.back : Default, system(ButtonFace)))
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

void CommandButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The click, if the release makes one, is handled within. The button is
    // drawn raised again in the one paint that shows what its handler
    // changes, not in a paint of its own sent to the screen just before,
    // which the handler's paint would then wait for the display to have taken
    // in. A window the handler hides is drawn whole when it shows again.
    const QPointer<CommandButton> self(this);
    const bool deferred = updatesEnabled();
    releasing_ = true;
    if (deferred)
        setUpdatesEnabled(false);
    QPushButton::mouseReleaseEvent(event);
    if (!self)
        return;
    if (deferred)
        setUpdatesEnabled(true);
    releasing_ = false;
}

PointerHeld::PointerHeld(CommandButton* button)
{
    if (button->clickedWithPointer() && !QWidget::mouseGrabber()) {
        button_ = button;
        button->grabMouse();
    }
}

PointerHeld::~PointerHeld()
{
    if (button_)
        button_->releaseMouse();
}

QRect CommandButton::captionRect() const
{
    return rect().adjusted(4, 4, -4, -4);
}

void CommandButton::prepareCaption()
{
    caption_.prepare(paintedFont(this), captionRect().size(), Qt::AlignCenter, text());
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, face_);
    drawBevel(p, r, isDown());
    QRect text = captionRect();
    if (isDown())
        text.translate(1, 1);
    p.setPen(colour(system(isEnabled() ? ButtonText : GrayText)));
    caption_.draw(p, text, Qt::AlignCenter, this->text());
    if (hasFocus()) {
        QPen pen(Qt::black, 1, Qt::DotLine);
        p.setPen(pen);
        p.drawRect(r.adjusted(4, 4, -5, -5));
    }
}

Label::Label(QWidget* parent, const Def& def)
    : QLabel(parent),
      align_(Qt::AlignTop | (def.centred ? Qt::AlignHCenter : Qt::AlignLeft)),
      border_(def.border == Border::Single),
      blankName_(def.blankName)
{
    // Plain text first: a caption set before it would be set once more.
    setTextFormat(Qt::PlainText);
    setText(def.caption);
    QPalette p = palette();
    p.setColor(QPalette::Window, colourOr(def.back, system(ButtonFace)));
    p.setColor(QPalette::WindowText, colourOr(def.fore, system(ButtonText)));
    setPalette(p);
    setAutoFillBackground(def.back != Transparent);
}

QRect Label::captionRect() const
{
    return border_ ? rect().adjusted(1, 1, -1, -1) : rect();
}

void Label::prepareCaption()
{
    caption_.prepare(paintedFont(this), captionRect().size(), align_, text());
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (border_)
        outline(p, rect().adjusted(0, 0, -1, -1), colour(system(WindowText)));
    p.setPen(isEnabled() ? palette().color(QPalette::WindowText) : colour(system(GrayText)));
    caption_.draw(p, captionRect(), align_, text());
}

void Label::mousePressEvent(QMouseEvent* event)
{
    // A label takes its click; the click does not reach the container.
    event->accept();
}

template <class Base>
void Clickable<Base>::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

template <class Base>
void Clickable<Base>::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && this->rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        this->click();
}

template class Clickable<QFrame>;
template class Clickable<QWidget>;

Frame::Frame(QWidget* parent, const Def& def)
    : Clickable(parent), caption_(def.caption), border_(def.border != Border::None)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colourOr(def.back, system(ButtonFace)));
    p.setColor(QPalette::WindowText, colourOr(def.fore, system(ButtonText)));
    setPalette(p);
    setAutoFillBackground(true);
}

void Frame::paintEvent(QPaintEvent* event)
{
    if (!border_)
        return;
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    const int y = caption_.isEmpty() ? 0 : fm.height() / 2;
    // An etched line: dark outside, light inside.
    const QRect r = rect().adjusted(0, y, -1, -1);
    outline(p, r.adjusted(0, 0, -1, -1), colour(system(ButtonShadow)));
    outline(p, r.adjusted(1, 1, 0, 0), colour(system(ButtonHighlight)));
    if (!caption_.isEmpty()) {
        // The caption is measured once a font, and drawn only where the paint
        // reaches it (a control repainted inside the frame repaints the
        // frame beneath it), since shaping it costs more than the rest.
        if (captionWidth_ < 0 || captionFont_ != font()) {
            captionFont_ = font();
            captionWidth_ = fm.horizontalAdvance(caption_);
        }
        const QRect text(8, 0, captionWidth_ + 4, fm.height());
        if (!event->region().intersects(text.adjusted(-8, -8, 8, 8)))
            return;
        p.fillRect(text, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
}

ImageBox::ImageBox(QWidget* parent, const Def& def) : Clickable(parent), border_(def.border == Border::Single)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (def.picture)
        file_ = QStringLiteral(":/pictures/%1.jpg").arg(QString::fromLatin1(def.picture));
}

ImageBox::~ImageBox()
{
    // A picture being decoded is waited for, so that no decoding outlives the
    // windows.
    if (decoding_.valid())
        decoding_.wait();
}

QSize ImageBox::drawnSize() const
{
    const int inset = border_ ? 2 : 0;
    return (size() - QSize(inset, inset)) * devicePixelRatioF();
}

void ImageBox::showEvent(QShowEvent* event)
{
    // Decoding starts when the picture is shown, on a thread of its own, while
    // the window is laid out and mapped; its first paint waits for it.
    const QSize size = drawnSize();
    if (!file_.isEmpty() && size != decodedFor_ && !decoding_.valid()) {
        decodedFor_ = size;
        decoding_ = decodePictureOnThread(file_, size);
    }
    Clickable::showEvent(event);
}

void ImageBox::releasePicture()
{
    if (decoding_.valid())
        decoding_.wait();
    decoding_ = {};
    picture_ = QPixmap();
    decodedFor_ = QSize();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    const QSize size = drawnSize();
    if (decoding_.valid())
        picture_ = QPixmap::fromImage(decoding_.get());
    if (!file_.isEmpty() && size != decodedFor_) {
        decodedFor_ = size;
        picture_ = QPixmap::fromImage(decodePicture(file_, size));
    }
    picture_.setDevicePixelRatio(devicePixelRatioF());
    QPainter p(this);
    const int inset = border_ ? 1 : 0;
    const QRect area = rect().adjusted(inset, inset, -inset, -inset);
    if (picture_.isNull())
        p.fillRect(area, window()->palette().color(QPalette::Window));
    else
        p.drawPixmap(area.topLeft(), picture_);
    if (border_)
        outline(p, rect().adjusted(0, 0, -1, -1), colour(system(WindowText)));
}

Shape::Shape(QWidget* parent, const Def& def)
    : QWidget(parent), width_(def.borderWidth), colour_(colourOr(def.borderColour, system(WindowText)))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*)
{
    // The outline runs along the inside of the rectangle.
    QPainter p(this);
    const int w = width_, W = width(), H = height();
    p.fillRect(0, 0, W, w, colour_);
    p.fillRect(0, H - w, W, w, colour_);
    p.fillRect(0, 0, w, H, colour_);
    p.fillRect(W - w, 0, w, H, colour_);
}

Line::Line(QWidget* parent, const Def& def)
    : QWidget(parent), width_(def.borderWidth), colour_(colourOr(def.borderColour, system(WindowText)))
{
    setObjectName(QString::fromLatin1(def.name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPointF a(px(def.x1), px(def.y1)), b(px(def.x2), px(def.y2));
    const QRectF box = QRectF(a, b).normalized().adjusted(-width_, -width_, width_, width_);
    setGeometry(box.toAlignedRect());
    line_ = QLineF(a - pos(), b - pos());
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(line_);
}

CommandButton* commandButton(QWidget* parent, const Def& def)
{
    return place(new CommandButton(parent, def), def);
}

Label* label(QWidget* parent, const Def& def)
{
    return place(new Label(parent, def), def);
}

Frame* frame(QWidget* parent, const Def& def)
{
    return place(new Frame(parent, def), def);
}

ImageBox* imageBox(QWidget* parent, const Def& def)
{
    return place(new ImageBox(parent, def), def);
}

Shape* shape(QWidget* parent, const Def& def)
{
    return place(new Shape(parent, def), def);
}

Line* line(QWidget* parent, const Def& def)
{
    auto* l = new Line(parent, def);
    l->lower();
    return l;
}

QTextEdit* textBox(QWidget* parent, const Def& def)
{
    auto* t = [parent] {
        EmptyLayoutSkipped skipped;
        return new TextBox(parent);
    }();
    t->setAcceptRichText(false);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, colourOr(def.back, system(WindowBackground)));
    p.setColor(QPalette::Text, colourOr(def.fore, system(WindowText)));
    t->setPalette(p);
    place(t, def);
    QString text = def.caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t->setPlainText(text);
    // Known without loading the font, which a box not yet shown need not do.
    const int spacing = namedFaceSpacing(t->font());
    const bool ownSpacing = spacing > 0;
    if (def.centred || ownSpacing) {
        QTextCursor all(t->document());
        all.select(QTextCursor::Document);
        QTextBlockFormat format;
        if (def.centred)
            format.setAlignment(Qt::AlignHCenter);
        if (ownSpacing)
            format.setLineHeight(spacing, QTextBlockFormat::FixedHeight);
        all.mergeBlockFormat(format);
    }
    // Each paragraph keeps its shaped text between layouts, so that a paint
    // draws the lines without shaping them again.
    for (QTextBlock block = t->document()->begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
    t->setVerticalScrollBar(new ScrollBar(Qt::Vertical));
    t->watchScrollBar();
    t->setLineWrapMode(QTextEdit::WidgetWidth);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(def.scrollBars == ScrollBars::Vertical ? Qt::ScrollBarAlwaysOn
                                                                         : Qt::ScrollBarAlwaysOff);
    t->verticalScrollBar()->setAccessibleName(QStringLiteral("Barra de desplazamiento vertical"));
    t->horizontalScrollBar()->setAccessibleName(QStringLiteral("Barra de desplazamiento horizontal"));
    t->setFrameStyle(def.border == Border::None ? QFrame::NoFrame : QFrame::WinPanel | QFrame::Sunken);
    if (def.locked) {
        // Locked: the pupil can scroll and select, but not change the text.
        t->setReadOnly(true);
        t->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    t->setFocusPolicy(Qt::StrongFocus);
    t->moveCursor(QTextCursor::Start);
    return t;
}

LineBox* lineBox(QWidget* parent, const Def& def)
{
    auto* t = new LineBox(def.caption, parent);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, colourOr(def.back, system(WindowBackground)));
    p.setColor(QPalette::Active, QPalette::Text, colourOr(def.fore, system(WindowText)));
    p.setColor(QPalette::Inactive, QPalette::Text, colourOr(def.fore, system(WindowText)));
    p.setColor(QPalette::Disabled, QPalette::Text, colour(system(GrayText)));
    t->setPalette(p);
    t->setCharacterLimit(def.maxLength);
    t->setFrame(def.border != Border::None);
    return place(t, def);
}

template <class Base>
Choice<Base>::Choice(QWidget* parent, const Def& def) : Base(def.caption, parent)
{
    setChoiceColours(this, def);
}

template <class Base>
void Choice<Base>::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    this->initStyleOption(&option);
    if constexpr (std::is_same_v<Base, QRadioButton>)
        paintChoice(this, caption_, option, QStyle::PE_IndicatorRadioButton, QStyle::PM_ExclusiveIndicatorWidth,
                    QStyle::PM_ExclusiveIndicatorHeight);
    else
        paintChoice(this, caption_, option, QStyle::PE_IndicatorCheckBox, QStyle::PM_IndicatorWidth,
                    QStyle::PM_IndicatorHeight);
}

template <class Base>
void Choice<Base>::prepareCaption()
{
    QStyleOptionButton option;
    this->initStyleOption(&option);
    const auto width =
        std::is_same_v<Base, QRadioButton> ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth;
    const int w = this->style()->pixelMetric(width, &option, this);
    caption_.prepare(paintedFont(this), choiceCaption(this, w).size(), Qt::AlignLeft | Qt::AlignVCenter, this->text());
}

template class Choice<QRadioButton>;
template class Choice<QCheckBox>;

void OptionButton::setValue(bool value)
{
    if (value || !isChecked()) {
        setChecked(value);
        return;
    }
    // Qt keeps the picked button of an exclusive group picked; clearing it
    // takes the button out of the group for a moment.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

OptionButton* optionButton(QWidget* parent, const Def& def)
{
    return place(new OptionButton(parent, def), def);
}

QCheckBox* checkBox(QWidget* parent, const Def& def)
{
    return place(new CheckBox(parent, def), def);
}

}  // namespace forms
