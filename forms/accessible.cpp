// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/accessible.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "forms/controls.h"

namespace forms {

namespace {

class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(Frame* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString caption = static_cast<Frame*>(widget())->caption().simplified();
            return caption.isEmpty() ? widget()->accessibleName() : caption;
        }
        return QAccessibleWidget::text(t);
    }
};

class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString tip = widget()->toolTip().simplified();
            return tip.isEmpty() ? widget()->accessibleName() : tip;
        }
        if (t == QAccessible::Description)
            return QString();  // the tooltip is the name already
        return QAccessibleWidget::text(t);
    }
};

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            auto* label = static_cast<Label*>(widget());
            const QString caption = label->text().simplified();
            if (caption.isEmpty())
                return label->blankName();
            return label->accessibleName().isEmpty() ? caption : label->accessibleName();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    // A window of the program is a window (named by its caption), not a
    // plain widget.
    if (className == QLatin1String("forms::Window"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String("forms::Frame"))
        return new FrameAccessible(static_cast<Frame*>(object));
    if (className == QLatin1String("forms::ImageBox"))
        return new PictureAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("forms::Label"))
        return new LabelAccessible(static_cast<Label*>(object));
    if (className == QLatin1String("forms::Shape") || className == QLatin1String("forms::Line"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    return nullptr;
}

}  // namespace

void installAccessibility()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(factory);
        installed = true;
    }
}

void nameBy(QWidget* window, const char* control, const char* label, const QString& format)
{
    auto* c = window->findChild<QWidget*>(QString::fromLatin1(control));
    auto* l = window->findChild<QLabel*>(QString::fromLatin1(label));
    Q_ASSERT_X(c && l, "forms::nameBy", control);
    if (c && l)
        c->setAccessibleName(format.arg(l->text().simplified()));
}

}  // namespace forms
