/*
 * Creates coloured labels and refits a label to the height of its wrapped text.
 */
#include "UILabelAP.h"

#include "UIColorHex.h"

#include "platform/Fonts.h"

#include <QFontMetrics>
#include <QLabel>

namespace ui {

QLabel *UILabelAP::initWithFrame(const QRect &frame, const QString &title, const QString &tintColor, qreal font,
                                 QWidget *parent)
{
    auto *label = new QLabel(title, parent);
    label->setGeometry(frame);
    label->setFont(platform::Fonts::system(font));
    // palette() gives a read-only reference, so a copy is changed and set back; WindowText is the
    // role a QLabel draws plain text with.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colorWithHexString(tintColor));
    label->setPalette(palette);
    return label;
}

void UILabelAP::textLeftTopAlign(QLabel *label, qreal font)
{
    if (!label)
        return;
    const QFontMetrics metrics(platform::Fonts::system(font));
    const QRect measured = metrics.boundingRect(QRect(0, 0, 207, 999), Qt::TextWordWrap, label->text());
    label->setWordWrap(true);
    // A label 212 wide comes out 207 wide, the width its text was measured in.
    label->setGeometry(2, 140, label->width() - 5, measured.height());
}

} // namespace ui
