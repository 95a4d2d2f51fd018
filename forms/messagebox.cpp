// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/messagebox.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QtMath>
#include <memory>
#ifdef Q_OS_WIN
#include <QClipboard>
#include <QKeyEvent>
#endif

namespace forms {

namespace {

// The box's text: a label, so that the pupil can select it with the mouse
// and copy it, and a screen reader finds a text, as in Qt's own box. The
// label would lay its text out afresh, three times over, at its first
// paint, and that layout would then mark the label for a second paint; it
// draws instead from a document of its own, laid out once as the box is
// placed, in the same way. Only once the pupil selects in it does the label
// lay out its own text, to draw the selection.
class MessageText : public QLabel {
public:
    using QLabel::QLabel;

    // Lays the text out as the label lays it out (a text document without
    // margins), wrapped at words at that width; returns its height.
    int layOut(int width)
    {
        document_ = std::make_unique<QTextDocument>();
        document_->setDefaultFont(font());
        document_->setPlainText(text());  // first: it resets the margins
        document_->setUndoRedoEnabled(false);
        QTextOption option = document_->defaultTextOption();
        option.setAlignment(alignment() | Qt::Alignment(Qt::TextWordWrap));
        option.setWrapMode(QTextOption::WordWrap);
        document_->setDefaultTextOption(option);
        QTextFrameFormat frame = document_->rootFrame()->frameFormat();
        frame.setMargin(0);
        document_->rootFrame()->setFrameFormat(frame);
        document_->setTextWidth(width);
        return qCeil(document_->size().height());  // laid out here, once
    }
    // Whether a line of the text was broken at that width.
    bool broken() const
    {
        for (QTextBlock b = document_->begin(); b.isValid(); b = b.next())
            if (b.layout()->lineCount() > 1)
                return true;
        return false;
    }
    // The width of its longest line.
    qreal lineWidth() const { return document_->idealWidth(); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (hasSelectedText()) {
            QLabel::paintEvent(event);
            return;
        }
        // As the label draws its text: centred in its height, in its text
        // colour, clipped to its rectangle.
        QPainter painter(this);
        const QRect r = contentsRect();
        const qreal top = qMax((r.height() - document_->size().height()) / 2, qreal(0));
        const QRect lines = QRectF(r.x(), r.y() + top, r.width(), r.height()).toAlignedRect();
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = palette();
        if (foregroundRole() != QPalette::Text && isEnabled())
            context.palette.setColor(QPalette::Text, context.palette.color(foregroundRole()));
        painter.translate(lines.topLeft());
        painter.setClipRect(lines.translated(-lines.topLeft()));
        document_->documentLayout()->draw(&painter, context);
    }

private:
    std::unique_ptr<QTextDocument> document_;
};

}  // namespace

MessageBox::MessageBox(const QString& title, const QString& text)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("messageBox"));
    setWindowTitle(title);
    setModal(true);
    label_ = new MessageText(text, this);
    label_->setTextInteractionFlags(
        Qt::TextInteractionFlags(style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));
    label_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    label_->setOpenExternalLinks(true);
    // In a button box, as in QMessageBox: where the desktop gives dialog
    // buttons icons, the box keeps room for one beside the caption.
    buttons_ = new QDialogButtonBox(this);
    buttons_->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    button_ = buttons_->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    place();
}

QString MessageBox::text() const
{
    return label_->text();
}

// The text and the button where QMessageBox's grid puts them: the text after
// an indent, the button box under it across the box, two spacings apart (the
// grid has an empty row between them); the box as wide as the text on one line
// unless that is wider than half the screen (at most 500 pixels), in which
// case the text wraps at that width; never narrower than the title needs.
// Unlike QMessageBox, a single word wider than that is not catered for: the
// program shows none.
void MessageBox::place()
{
    // The fonts and metrics as they will be on the screen.
    ensurePolished();
    const QStyle* s = style();
    const int left = s->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
    const int top = s->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this);
    const int right = s->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this);
    const int bottom = s->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this);
    const int hSpacing = s->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
    const int vSpacing = s->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this);
    const int indent = 15;
    const int textLeft = left + indent + hSpacing;
    const int buttonsWidth = buttons_->minimumSizeHint().width();
    const int buttonsHeight = buttons_->sizeHint().height();

    const int screenWidth = screen()->availableGeometry().width();
    const int softLimit = qMin(screenWidth / 2, 500);
    const int hardLimit = screenWidth <= 1024 ? screenWidth : qMin(screenWidth - 480, 1000);

    // The text laid out at the width it wraps at, if it wraps: where no line
    // breaks there, it stands on one line, as wide as its longest line.
    auto* text = static_cast<MessageText*>(label_);
    const int wrapWidth = softLimit - textLeft - right;
    int textHeight = text->layOut(wrapWidth);
    bool wrap = text->broken();
    int width = wrap ? softLimit : qMax(textLeft + qCeil(text->lineWidth()) + right, left + buttonsWidth + right);
    if (width > softLimit) {
        wrap = true;
        width = softLimit;
    }
    label_->setWordWrap(wrap);
    const QFontMetrics titleMetrics(QApplication::font("QMdiSubWindowTitleBar"));
    width = qMax(width, qMin(titleMetrics.horizontalAdvance(windowTitle()) + 50, hardLimit));

    const int textWidth = width - textLeft - right;
    if (wrap && textWidth != wrapWidth)  // wider for the title
        textHeight = text->layOut(textWidth);
    label_->setGeometry(textLeft, top, textWidth, textHeight);
    const int buttonTop = top + textHeight + 2 * vSpacing;
    buttons_->setGeometry(left, buttonTop, width - left - right, buttonsHeight);
    setFixedSize(width, buttonTop + buttonsHeight + bottom);
}

void MessageBox::showEvent(QShowEvent* event)
{
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    QDialog::showEvent(event);
}

#ifdef Q_OS_WIN
// Ctrl+C copies the box as Windows' own message boxes do.
void MessageBox::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Copy) {
        const QString separator = QStringLiteral("---------------------------\n");
        QGuiApplication::clipboard()->setText(separator + windowTitle() + QLatin1Char('\n') + separator +
                                              label_->text() + QLatin1Char('\n') + separator + button_->text() +
                                              QStringLiteral("   \n") + separator);
        return;
    }
    QDialog::keyPressEvent(event);
}
#endif

}  // namespace forms
