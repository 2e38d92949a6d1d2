#pragma once

#include <QLabel>
#include <QMargins>

// A label that draws its text inset by insets.
class InsetsLabel : public QLabel
{
    Q_OBJECT

public:
    InsetsLabel(const QRect &frame, const QMargins &insets, QWidget *parent = nullptr);
    explicit InsetsLabel(const QMargins &insets, QWidget *parent = nullptr);

    QMargins insets() const { return contentsMargins(); }
    void setInsets(const QMargins &insets) { setContentsMargins(insets); }
};
