/*
 * Draws a two-state button itself instead of leaving it to QPushButton. The setters store a title,
 * colour or image per state, and current() picks the value for the state shown. Title and image
 * changes also refresh the inherited text and the accessible name, then ask for a new layout and
 * repaint. Painting and sizeHint share contentSize, from which imageRect and titleRect derive
 * their places.
 */
#include "Button.h"

#include "platform/Accessibility.h"
#include "platform/Images.h"
#include "platform/TextSizes.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace ui {

Button::Button(QWidget *parent)
    : QPushButton(parent)
{
    // Before Qt makes its own reading of the button, which would then stay.
    platform::Accessibility::install();
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
}

void Button::setSelected(bool selected)
{
    // Setting the same state again stays silent, so selectedChanged reports real changes only.
    if (selected == m_selected)
        return;
    m_selected = selected;
    showCurrentTitle();
    nameForReaders();
    update();
    emit selectedChanged(selected);
}

void Button::setTitle(const QString &title, State state)
{
    // An empty title is stored like any other, so an empty Selected title hides the Normal one
    // instead of falling back to it.
    m_titles.insert(state, title);
    showCurrentTitle();
    nameForReaders();
    updateGeometry();
    update();
}

void Button::setTitleColor(const QColor &color, State state)
{
    // Removing the entry, rather than storing an invalid colour, is what lets current() fall back
    // to the Normal one.
    if (color.isValid())
        m_colors.insert(state, color);
    else
        m_colors.remove(state);
    update();
}

void Button::setImage(const QPixmap &image, State state)
{
    if (image.isNull())
        m_images.remove(state);
    else
        m_images.insert(state, image);
    nameForReaders();
    updateGeometry(); // a bar holding the button places it anew
    update();
}

void Button::showCurrentTitle()
{
    if (text() == currentTitle())
        return;
    setText(currentTitle()); // keeps text() and accessibility in step
}

void Button::nameForReaders()
{
    // The choice is set before the early return below, so it follows the image even when the
    // button has a name of its own.
    platform::Accessibility::setChoice(this, platform::Images::choiceShown(platform::Images::nameOf(currentImage())));
    // A name given to the button stays: only the one it took from its image follows the image.
    if (accessibleName() != m_imageName)
        return;
    // Without a title a screen reader reads the button by its image, as the phone does.
    const QString image = platform::Images::nameOf(currentImage());
    // With a title, or an image without a name, this becomes empty and withdraws the name taken
    // from an earlier image.
    m_imageName = currentTitle().isEmpty() && !image.isEmpty() ? platform::Images::spokenText(image) : QString();
    setAccessibleName(m_imageName);
}

QString Button::currentTitle() const
{
    return current(m_titles);
}

QColor Button::currentTitleColor() const
{
    const QColor color = current(m_colors);
    return color.isValid() ? color : QColor(Qt::white);
}

QPixmap Button::currentImage() const
{
    return current(m_images);
}

void Button::setImageAboveTitle(bool above)
{
    m_imageAboveTitle = above;
    updateGeometry();
    update();
}

void Button::setContentHorizontalAlignment(Qt::Alignment alignment)
{
    // Vertical flags are dropped; a value with neither left nor right leaves the content centred.
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

// The image at its own size, shrunk to fit the button when larger.
QSize Button::imageSize() const
{
    const QPixmap image = currentImage();
    if (image.isNull())
        return QSize(0, 0);
    const QSize natural = image.deviceIndependentSize().toSize();
    // Before the button has a size the natural size counts. Later a 60 by 30 image in a 40 by 40
    // button becomes 40 by 20.
    if (size().isEmpty() || (natural.width() <= width() && natural.height() <= height()))
        return natural;
    return natural.scaled(size(), Qt::KeepAspectRatio);
}

int Button::titleRoom(int natural) const
{
    if (m_imageAboveTitle || size().isEmpty())
        return natural;
    // Beside the image a title wider than what is left is shortened, as a label is.
    const int room = width() - imageSize().width();
    // In a button 100 wide with an image of 30, a title of 90 gets 70. When the image leaves no
    // room, the natural width stays.
    return room > 0 && natural > room ? room : natural;
}

QSize Button::contentSize(bool fitted) const
{
    const QSize imageSize = this->imageSize();
    const QString title = currentTitle();
    QSize titleSize = title.isEmpty() ? QSize() : platform::textSize(this, title);
    if (fitted)
        titleSize.setWidth(titleRoom(titleSize.width()));
    if (m_imageAboveTitle)
        return {qMax(imageSize.width(), titleSize.width()), imageSize.height() + titleSize.height()};
    return {imageSize.width() + titleSize.width(), qMax(imageSize.height(), titleSize.height())};
}

QSize Button::sizeHint() const
{
    // Unfitted, so a title already shortened by a narrow button still asks for its full width. The
    // minimum keeps the hint positive when there is neither title nor image.
    return contentSize(false).expandedTo(QSize(1, 1));
}

QString Button::shownTitle() const
{
    const QString title = currentTitle();
    const int room = titleRect().width();
    if (title.isEmpty() || platform::textSize(this, title).width() <= room)
        return title;
    return fontMetrics().elidedText(title, Qt::ElideRight, room);
}

void Button::setImageEdgeInsets(const QMargins &insets)
{
    m_imageInsets = insets;
    update();
}

void Button::setTitleEdgeInsets(const QMargins &insets)
{
    m_titleInsets = insets;
    update();
}

QPoint Button::insetShift(const QMargins &insets) const
{
    // Insets of 10 left and 4 right move centred content by 3, left-aligned content by 10 and
    // right-aligned content by -4. Vertically it is half the difference in each case.
    int dx = (insets.left() - insets.right()) / 2;
    if (m_alignment & Qt::AlignLeft)
        dx = insets.left();
    else if (m_alignment & Qt::AlignRight)
        dx = -insets.right();
    return {dx, (insets.top() - insets.bottom()) / 2};
}

QRect Button::imageRect() const
{
    const QSize content = contentSize();
    const QSize imageSize = this->imageSize();
    // The image starts where the whole content starts: in a width of 100, an image of 20 and a
    // title of 40 centre as 60, so x is 20.
    const int x = m_alignment & Qt::AlignLeft ? 0
        : m_alignment & Qt::AlignRight        ? width() - content.width()
                                              : (width() - content.width()) / 2;
    QRect rect(QPoint(x, (height() - imageSize.height()) / 2), imageSize);
    if (m_imageAboveTitle)
        rect.moveTo(x + (content.width() - imageSize.width()) / 2, (height() - content.height()) / 2);
    return rect.translated(insetShift(m_imageInsets));
}

QRect Button::titleRect() const
{
    const QSize content = contentSize();
    const QSize imageSize = this->imageSize();
    const int x = m_alignment & Qt::AlignLeft ? 0
        : m_alignment & Qt::AlignRight        ? width() - content.width()
                                              : (width() - content.width()) / 2;
    // Must use the same x as imageRect, or the two drift apart; with the numbers there, the title
    // starts at 40 and is 40 wide.
    QRect rect(x + imageSize.width(), 0, content.width() - imageSize.width(), height());
    if (m_imageAboveTitle) {
        const int y = (height() - content.height()) / 2;
        // Stacked in a 100 by 60 button, a 20 by 20 image over a 40 by 16 title starts at y 12,
        // and the title at y 32.
        rect = QRect(x, y + imageSize.height(), content.width(), content.height() - imageSize.height());
    }
    return rect.translated(insetShift(m_titleInsets));
}

void Button::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The background a style sheet gives the button (a theme-coloured bar, say).
    QStyleOption option;
    option.initFrom(this);
    // QPushButton's own painting is not called, so the style sheet background has to be drawn
    // here.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Set after the background is drawn, so a press fades only the image and title.
    painter.setOpacity(isDown() ? 0.5 : 1.0);
    const QPixmap image = currentImage();
    if (!image.isNull())
        painter.drawPixmap(imageRect(), image);
    painter.setPen(currentTitleColor());
    painter.drawText(titleRect(), Qt::AlignCenter | Qt::TextSingleLine, shownTitle());
}

} // namespace ui
