#pragma once

#include <QColor>
#include <QPalette>
#include <vector>

class QWidget;

// The WCAG 2 contrast ratio of two colours from their relative luminance, 1 to 21.
double ContrastRatio(const QColor &a, const QColor &b);

// The least contrast text keeps with the background behind it.
inline constexpr double ReadableContrast = 4.5;

// A text colour the window fixes, drawn on a background that follows the user's palette. Where
// the fixed colour reads too faintly on the palette's background, the first palette colour named
// in `fallbacks` that reads well takes its place (the one of most contrast if none does).
class FixedTextColour
{
public:
    FixedTextColour(QWidget *widget, QPalette::ColorRole text, QPalette::ColorRole background,
        std::vector<QPalette::ColorRole> fallbacks);

    // Sets the colour for the application's palette as it is now.
    void Apply() const;

private:
    QWidget *widget;
    QPalette::ColorRole text, background;
    std::vector<QPalette::ColorRole> fallbacks;
    QColor designed;
};
