// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/messagebox.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextFrame>
#include <QtMath>
#ifdef Q_OS_WIN
#include <QClipboard>
#include <QKeyEvent>
#endif

namespace forms {

MessageBox::MessageBox(const QString& title, const QString& text)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("messageBox"));
    setWindowTitle(title);
    setModal(true);
    label_ = new QLabel(text, this);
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

    const QFontMetricsF metrics(label_->font());
    qreal lineWidth = 0;
    for (const QString& line : label_->text().split(QLatin1Char('\n')))
        lineWidth = qMax(lineWidth, metrics.horizontalAdvance(line));
    int width = qMax(textLeft + qCeil(lineWidth) + right, left + buttonsWidth + right);
    if (width > softLimit) {
        label_->setWordWrap(true);
        width = softLimit;
    }
    const QFontMetrics titleMetrics(QApplication::font("QMdiSubWindowTitleBar"));
    width = qMax(width, qMin(titleMetrics.horizontalAdvance(windowTitle()) + 50, hardLimit));

    const int textWidth = width - textLeft - right;
    const int textHeight = textHeightAt(textWidth);
    label_->setGeometry(textLeft, top, textWidth, textHeight);
    const int buttonTop = top + textHeight + 2 * vSpacing;
    buttons_->setGeometry(left, buttonTop, width - left - right, buttonsHeight);
    setFixedSize(width, buttonTop + buttonsHeight + bottom);
}

// The height of the text at that width as the label lays it out (a text
// document without margins, wrapped at words), measured in a document of its
// own laid out once: the label's own measuring lays its document out five
// times over, and the label lays it out again when it first paints.
int MessageBox::textHeightAt(int width) const
{
    QTextDocument document;
    document.setDefaultFont(label_->font());
    document.setPlainText(label_->text());  // first: it resets the margins
    QTextOption option = document.defaultTextOption();
    const bool wrap = label_->wordWrap();
    Qt::Alignment alignment = label_->alignment();
    if (wrap)
        alignment |= Qt::Alignment(Qt::TextWordWrap);
    option.setAlignment(alignment);
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    document.setDefaultTextOption(option);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(0);
    document.rootFrame()->setFrameFormat(frame);
    document.setTextWidth(wrap ? width : -1);
    return qCeil(document.size().height());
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
