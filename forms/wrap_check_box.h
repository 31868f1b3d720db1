#pragma once

#include <QCheckBox>

// A check box whose caption wraps onto as many lines as its height allows, centred beside the box.
class TWrapCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit TWrapCheckBox(QWidget *parent = nullptr);

    // Where the caption is drawn.
    QRect CaptionRect() const;

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;
};
