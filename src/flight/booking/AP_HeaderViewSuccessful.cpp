/*
 * Fills a white panel with a single button that serves as title and image. Callers set the text on
 * headerTitle directly, but the image through setImageName, which also remembers its name.
 */
#include "AP_HeaderViewSuccessful.h"

#include "platform/Fonts.h"
#include "platform/Images.h"
#include "ui/Button.h"

#include <QFont>

AP_HeaderViewSuccessful::AP_HeaderViewSuccessful(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AP_HeaderViewSuccessful"));
    // A QWidget subclass paints a style sheet background only with this attribute. The rule
    // selects by object name, so the white does not pass on to the button.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget#AP_HeaderViewSuccessful { background-color: white; }"));
    headerTitle = new ui::Button(this);
    headerTitle->setObjectName(QStringLiteral("headerTitle"));
    QFont font = platform::Fonts::named(QStringLiteral("Helvetica"), 18);
    font.setBold(true);
    headerTitle->setFont(font);
    headerTitle->setTitleColor(QColor(0x33, 0x33, 0x33));
    headerTitle->setFocusPolicy(Qt::NoFocus);
    // Keeps the warning image clear of the title.
    headerTitle->setImageEdgeInsets(QMargins(0, 0, 20, 0));
    // Until a list is built: the order is made.
    headerTitle->setTitle(QStringLiteral("预定成功"));
}

void AP_HeaderViewSuccessful::setImageName(const QString &name)
{
    m_imageName = name;
    // An empty name sets a null pixmap, which clears an earlier image.
    headerTitle->setImage(name.isEmpty() ? QPixmap() : platform::Images::named(name));
}

void AP_HeaderViewSuccessful::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    headerTitle->setGeometry(rect());
}
