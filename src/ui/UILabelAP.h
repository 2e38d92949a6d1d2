#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace ui {

// Label constructors with the system's hex colour texts.
class UILabelAP
{
public:
    // A label with that frame and text, the system font of size font and
    // the colour of the hex text tintColor.
    static QLabel *initWithFrame(const QRect &frame, const QString &title, const QString &tintColor, qreal font,
                                 QWidget *parent = nullptr);
    // Gives the label the height of its wrapped text, measured in the
    // system font of size font within 207 points.
    static void textLeftTopAlign(QLabel *label, qreal font);
};

} // namespace ui
