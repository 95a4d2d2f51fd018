// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/accessible.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "forms/controls.h"

namespace forms {

namespace {

// A control of the program's own kinds: its role, and the rule that names
// it from what it shows at the time it is asked.
class Control : public QAccessibleWidget {
public:
    using Naming = QString (*)(const QWidget*);
    Control(QWidget* w, QAccessible::Role role, Naming naming) : QAccessibleWidget(w, role), naming_(naming) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return naming_(widget());
        const QString text = QAccessibleWidget::text(t);
        // The tooltip, Qt's description, is said once, as the name.
        return t == QAccessible::Description && text.simplified() == naming_(widget()) ? QString() : text;
    }

private:
    Naming naming_;
};

QString frameName(const QWidget* w)
{
    const QString caption = static_cast<const Frame*>(w)->caption().simplified();
    return caption.isEmpty() ? w->accessibleName() : caption;
}

QString pictureName(const QWidget* w)
{
    const QString tip = w->toolTip().simplified();
    return tip.isEmpty() ? w->accessibleName() : tip;
}

QString labelName(const QWidget* w)
{
    auto* label = static_cast<const Label*>(w);
    const QString caption = label->text().simplified();
    if (caption.isEmpty())
        return label->blankName();
    return label->accessibleName().isEmpty() ? caption : label->accessibleName();
}

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    // A window of the program is a window (named by its caption), not a
    // plain widget.
    if (className == QLatin1String("forms::Window"))
        return new QAccessibleWidget(w, QAccessible::Window);
    if (className == QLatin1String("forms::Frame"))
        return new Control(w, QAccessible::Grouping, frameName);
    if (className == QLatin1String("forms::ImageBox"))
        return new Control(w, QAccessible::Graphic, pictureName);
    if (className == QLatin1String("forms::Label"))
        return new Control(w, QAccessible::StaticText, labelName);
    if (className == QLatin1String("forms::Shape") || className == QLatin1String("forms::Line"))
        return new QAccessibleWidget(w, QAccessible::Separator);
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
