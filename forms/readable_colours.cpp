#include "readable_colours.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor &c)
{
    return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    double const la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

FixedTextColour::FixedTextColour(QWidget *widget, QPalette::ColorRole text,
    QPalette::ColorRole background, std::vector<QPalette::ColorRole> fallbacks)
    : widget(widget)
    , text(text)
    , background(background)
    , fallbacks(std::move(fallbacks))
    , designed(widget->palette().color(QPalette::Active, text))
{ }

void FixedTextColour::Apply() const
{
    // The application's palette, not the widget's: the widget's still holds the last choice.
    QPalette const user = QApplication::palette(widget);
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        QColor const behind = user.color(group, background);
        QColor chosen = designed;
        if (ContrastRatio(chosen, behind) < ReadableContrast) {
            for (auto role : fallbacks) {
                QColor const candidate = user.color(group, role);
                if (ContrastRatio(candidate, behind) > ContrastRatio(chosen, behind))
                    chosen = candidate;
                if (ContrastRatio(chosen, behind) >= ReadableContrast)
                    break;
            }
        }
        palette.setColor(group, text, chosen);
    }
    widget->setPalette(palette);
}

PanelFieldColours::PanelFieldColours(QWidget *widget)
    : widget(widget)
{ }

void PanelFieldColours::Apply() const
{
    QPalette const user = QApplication::palette(widget);
    QPalette const panel = widget->parentWidget()->palette();
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        bool const reads = ContrastRatio(panel.color(group, QPalette::WindowText),
                               user.color(group, QPalette::Base))
            >= ReadableContrast;
        palette.setColor(group, QPalette::Base,
            reads ? user.color(group, QPalette::Base) : panel.color(group, QPalette::Window));
        palette.setColor(group, QPalette::Text,
            reads ? user.color(group, QPalette::Text) : panel.color(group, QPalette::WindowText));
    }
    widget->setPalette(palette);
}
