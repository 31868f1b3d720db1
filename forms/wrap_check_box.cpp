#include "wrap_check_box.h"

#include <QStyleOptionButton>
#include <QStylePainter>

TWrapCheckBox::TWrapCheckBox(QWidget *parent)
    : QCheckBox(parent)
{ }

bool TWrapCheckBox::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

QRect TWrapCheckBox::CaptionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QRect const indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    int const spacing = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    QRect caption = rect();
    caption.setLeft(indicator.right() + 1 + spacing);
    return caption;
}

void TWrapCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_CheckBox, option);

    QRect const caption = CaptionRect();
    constexpr int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    painter.drawItemText(caption, flags, palette(), isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = fontMetrics().boundingRect(caption, flags, text()).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
