#pragma once

#include <QColor>
#include <QFile>
#include <QPalette>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <utility>

// A dark colour scheme as desktops ship them, with `link` as its link colour.
inline QPalette DarkPalette(QColor link = QColor(138, 180, 248))
{
    QPalette p;
    QColor const window(53, 53, 53), base(35, 35, 35), text(238, 238, 238);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::PlaceholderText, QColor(150, 150, 150));
        p.setColor(group, QPalette::Link, link);
        p.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        p.setColor(group, QPalette::HighlightedText, Qt::black);
        p.setColor(group, QPalette::Light, QColor(80, 80, 80));
        p.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
        p.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        p.setColor(group, QPalette::Dark, QColor(25, 25, 25));
        p.setColor(group, QPalette::Shadow, Qt::black);
    }
    return p;
}

// A colour scheme of the desktop configuration tool, read as the tool reads it: three lists of
// colours in the order of QPalette::ColorRole. An empty palette where the file is missing.
inline QPalette Qt6ctScheme(const QString &name)
{
    QString const path = QStringLiteral("/usr/share/qt6ct/colors/%1.conf").arg(name);
    if (!QFile::exists(path))
        return {};
    QSettings file(path, QSettings::IniFormat);
    QPalette p;
    for (auto [group, key] : {std::pair{QPalette::Active, "active_colors"},
             std::pair{QPalette::Inactive, "inactive_colors"},
             std::pair{QPalette::Disabled, "disabled_colors"}}) {
        QStringList const colours
            = file.value(QStringLiteral("ColorScheme/") + QLatin1String(key)).toStringList();
        for (int role = 0; role < colours.size() && role < QPalette::NColorRoles; ++role)
            p.setColor(group, QPalette::ColorRole(role), QColor(colours[role].trimmed()));
    }
    return p;
}

// White on black, as high-contrast themes give it: the shades are derived from black, so frames
// drawn in them vanish and only the text colours stand out.
inline QPalette HighContrastPalette()
{
    QPalette p(Qt::black, Qt::black);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                 QPalette::BrightText, QPalette::ToolTipText})
            p.setColor(group, role, Qt::white);
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase,
                 QPalette::Button, QPalette::ToolTipBase})
            p.setColor(group, role, Qt::black);
        p.setColor(group, QPalette::Highlight, QColor(26, 235, 255));
        p.setColor(group, QPalette::HighlightedText, Qt::black);
        p.setColor(group, QPalette::Link, QColor(255, 255, 0));
        p.setColor(group, QPalette::LinkVisited, QColor(255, 128, 255));
        p.setColor(group, QPalette::PlaceholderText, QColor(200, 200, 200));
    }
    return p;
}

// The colours of the dark scheme of a widespread desktop, its shades derived as Qt derives them.
inline QPalette BreezeDarkLikePalette()
{
    QColor const window(49, 54, 59), view(35, 38, 41), text(239, 240, 241);
    QPalette p(window, window);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                 QPalette::ToolTipText, QPalette::HighlightedText})
            p.setColor(group, role, text);
        p.setColor(group, QPalette::Base, view);
        p.setColor(group, QPalette::AlternateBase, QColor(42, 46, 50));
        p.setColor(group, QPalette::ToolTipBase, window);
        p.setColor(group, QPalette::Highlight, QColor(61, 174, 233));
        p.setColor(group, QPalette::Link, QColor(29, 153, 243));
        p.setColor(group, QPalette::LinkVisited, QColor(155, 89, 182));
        p.setColor(group, QPalette::PlaceholderText, QColor(161, 169, 177));
    }
    return p;
}
