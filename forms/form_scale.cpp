#include "form_scale.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace {

constexpr double DesignDpi = 120.0;

// Fontconfig turns the old bitmap face into a much wider one; Liberation Sans keeps the metrics
// the forms were drawn for.
void InstallFontSubstitutes()
{
    static bool const done = [] {
        QFont::insertSubstitutions(
            QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans")});
        return true;
    }();
    (void)done;
}

int Scaled(int value, double factor)
{
    return static_cast<int>(std::lround(value * factor));
}

// Edges are scaled, not sizes, so that controls that touch at 120 DPI still touch.
QRect Scaled(const QRect &r, double factor)
{
    int const left = Scaled(r.x(), factor);
    int const top = Scaled(r.y(), factor);
    return QRect(left, top, Scaled(r.x() + r.width(), factor) - left,
        Scaled(r.y() + r.height(), factor) - top);
}

void ScaleFont(QWidget *widget, double factor)
{
    QVariant const height = widget->property("fontHeight");
    if (!height.isValid())
        return;
    QFont font = widget->font();
    font.setPixelSize(std::max(1, Scaled(height.toInt(), factor)));
    widget->setFont(font);
}

// The style draws the box of a check box or radio button at a size of its own, which a height
// scaled down from 120 DPI may cut off; such a control grows about its middle.
void FitIndicator(QWidget *widget)
{
    QStyle::PixelMetric metric;
    if (qobject_cast<QRadioButton *>(widget))
        metric = QStyle::PM_ExclusiveIndicatorHeight;
    else if (qobject_cast<QCheckBox *>(widget))
        metric = QStyle::PM_IndicatorHeight;
    else
        return;
    int const grow = widget->style()->pixelMetric(metric, nullptr, widget) - widget->height();
    if (grow > 0)
        widget->setGeometry(widget->geometry().adjusted(0, -(grow / 2), 0, grow - grow / 2));
}

// A plain one-line label grows to the right to hold its text, as a translation may need; it never
// shrinks below its designed size.
void GrowToText(QWidget *widget)
{
    auto *label = qobject_cast<QLabel *>(widget);
    if (!label || label->metaObject() != &QLabel::staticMetaObject || label->wordWrap())
        return;
    int const need = label->sizeHint().width();
    if (need > label->width())
        label->resize(need, label->height());
}

// Only the form's own controls are moved: the inner parts of composite controls (a spin box's
// editor, a text box's scroll bars) are laid out by their owners.
bool IsContainer(const QWidget *widget)
{
    auto const *meta = widget->metaObject();
    return meta == &QFrame::staticMetaObject || meta == &QWidget::staticMetaObject;
}

void ScaleChildren(QWidget *parent, double factor)
{
    for (QObject *object : parent->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow())
            continue;
        child->setGeometry(Scaled(child->geometry(), factor));
        ScaleFont(child, factor);
        FitIndicator(child);
        GrowToText(child);
        if (IsContainer(child))
            ScaleChildren(child, factor);
    }
}

} // namespace

double ScreenScale(const QWidget *widget)
{
    QScreen const *screen = widget->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() / DesignDpi : 1.0;
}

void ScaleToScreen(QWidget *form)
{
    InstallFontSubstitutes();
    double const factor = ScreenScale(form);
    // The form's font first, so that children without a height of their own inherit it.
    ScaleFont(form, factor);
    ScaleChildren(form, factor);
    form->setFixedSize(Scaled(form->width(), factor), Scaled(form->height(), factor));
}

void CentreOnScreen(QWidget *window)
{
    if (QScreen const *screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}
