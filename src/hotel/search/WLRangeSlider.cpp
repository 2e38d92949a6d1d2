/*
 * Draws a slider with two thumbs, moves them by mouse, and presents each thumb to screen readers
 * as a child with a value. A press picks the thumb, moves shift its value and a release inside
 * reports touchUpInside; a reader's move goes through moveThumb() with the same limits. Painting
 * and hit testing both start from positionForValue(), so they agree. The setters store values
 * unchecked, so the owner has to keep minimum, left, right and maximum in ascending order.
 */
#include "WLRangeSlider.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <array>

namespace {

using Thumb = WLRangeSlider::Thumb;

// One thumb as a reader finds it: a value it can read and move.
class AccessibleThumb : public QAccessibleInterface, public QAccessibleValueInterface, public QAccessibleActionInterface
{
public:
    AccessibleThumb(WLRangeSlider *slider, Thumb thumb)
        : m_slider(slider)
        , m_thumb(thumb)
    {
    }

    // The guarded pointer turns null when the slider is destroyed while a reader still holds this
    // thumb, which is why the other methods test it too.
    bool isValid() const override { return m_slider; }
    // A thumb is no QObject, so Qt cannot look it up by object; AccessibleRangeSlider registers it
    // and keeps its id instead.
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_slider); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Slider; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (!m_slider)
            return {};
        if (kind == QAccessible::Name)
            return m_thumb == Thumb::Left ? m_slider->leftThumbName : m_slider->rightThumbName;
        // The desktop's bus carries a value as a bare number, the thumb's
        // place on the slider's own scale: what it stands for is told as
        // its description, as a value button tells what it shows.
        if (kind == QAccessible::Value || kind == QAccessible::Description)
            return m_slider->thumbText(value());
        return {};
    }

    QRect rect() const override
    {
        if (!m_slider)
            return {};
        const QRectF thumb = m_thumb == Thumb::Left ? m_slider->leftThumbRect() : m_slider->rightThumbRect();
        // Readers expect screen coordinates, while the thumb's rectangle is in the slider's own.
        return QRect(m_slider->mapToGlobal(thumb.topLeft().toPoint()), thumb.size().toSize());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_slider || !m_slider->isVisible();
        state.disabled = m_slider && !m_slider->isEnabled();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The casts matter: with several base classes each interface sits at its own address, and
        // a plain this passed through void* would point to the wrong one.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QVariant currentValue() const override { return value(); }
    void setCurrentValue(const QVariant &value) override
    {
        if (m_slider)
            m_slider->moveThumb(m_thumb, value.toDouble());
    }
    // These are the ends of the whole scale; the other thumb may stop a move earlier.
    QVariant maximumValue() const override { return m_slider ? m_slider->maxValue() : 0.0; }
    QVariant minimumValue() const override { return m_slider ? m_slider->minValue() : 0.0; }
    QVariant minimumStepSize() const override { return m_slider ? m_slider->readerStep : 0.0; }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &name) override
    {
        if (!m_slider)
            return;
        // Limits are left to moveThumb(): with both thumbs at 2, increasing the left one leaves it
        // at 2.
        if (name == increaseAction())
            m_slider->moveThumb(m_thumb, value() + m_slider->readerStep);
        else if (name == decreaseAction())
            m_slider->moveThumb(m_thumb, value() - m_slider->readerStep);
    }

private:
    double value() const
    {
        if (!m_slider)
            return 0;
        return m_thumb == Thumb::Left ? m_slider->leftValue() : m_slider->rightValue();
    }

    QPointer<WLRangeSlider> m_slider;
    Thumb m_thumb;
};

// The slider read by its name, the two values as its value, and a thumb for each.
class AccessibleRangeSlider : public QAccessibleWidget
{
public:
    explicit AccessibleRangeSlider(WLRangeSlider *slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    {
    }

    // The thumbs were registered here, so they are deleted here; an id of 0 means that thumb was
    // never asked for.
    ~AccessibleRangeSlider() override
    {
        for (QAccessible::Id id : m_thumbs)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return 2; }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index > 1)
            return nullptr;
        // Made on first request and then kept by id, so a reader gets the same interface each
        // time. The ids are mutable because child() is const.
        if (!m_thumbs[index])
            m_thumbs[index] = QAccessible::registerAccessibleInterface(
                new AccessibleThumb(slider(), index == 0 ? Thumb::Left : Thumb::Right));
        return QAccessible::accessibleInterface(m_thumbs[index]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < 2; ++i)
            if (m_thumbs[i] && QAccessible::accessibleInterface(m_thumbs[i]) == child)
                return i;
        return -1;
    }

    // With the default values this reads "0 - 5". Other kinds, the name among them, come from the
    // widget.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value || kind == QAccessible::Description)
            return slider()->thumbText(slider()->leftValue()) + QStringLiteral(" - ")
                + slider()->thumbText(slider()->rightValue());
        return QAccessibleWidget::text(kind);
    }

private:
    WLRangeSlider *slider() const { return static_cast<WLRangeSlider *>(widget()); }

    mutable std::array<QAccessible::Id, 2> m_thumbs{};
};

// Qt tries the class names from the object's own up through its base classes, so a subclass of the
// slider is served here too. Null leaves the object to other factories.
QAccessibleInterface *rangeSliderReading(const QString &className, QObject *object)
{
    if (className != QLatin1String("WLRangeSlider"))
        return nullptr;
    auto *slider = qobject_cast<WLRangeSlider *>(object);
    return slider ? new AccessibleRangeSlider(slider) : nullptr;
}

// Tells readers that a thumb stands elsewhere, and for what it stands now.
void tellValue(WLRangeSlider *slider, int index, double value)
{
    // Without an active reader or a visible slider nothing is built or sent.
    if (!QAccessible::isActive() || !slider->isVisible())
        return;
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(slider);
    if (QAccessibleInterface *thumb = read ? read->child(index) : nullptr) {
        QAccessibleValueChangeEvent moved(thumb, value);
        QAccessible::updateAccessibility(&moved);
        // The description is made from the value, so it changes along with it and needs its own
        // event.
        QAccessibleEvent described(thumb, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
}

} // namespace

WLRangeSlider::WLRangeSlider(QWidget *parent)
    : QWidget(parent)
{
    // A static local is initialised once, so the factory is installed with the first slider and
    // not again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(rangeSliderReading);
        return true;
    }();
    Q_UNUSED(installed);
}

QString WLRangeSlider::thumbText(double value) const
{
    // The default format keeps six significant digits: 1234567 becomes "1.23457e+06".
    return QString::number(value);
}

// On a scale of 0 to 5 with the thumbs at 1 and 3, moving the left one to 4 puts it at 3.
void WLRangeSlider::moveThumb(Thumb thumb, double value)
{
    if (thumb == Thumb::Left)
        m_left = boundaryForValue(value, m_min, m_right);
    else if (thumb == Thumb::Right)
        m_right = boundaryForValue(value, m_left, m_max);
    else
        return;
    update();
    if (touchUpInside)
        touchUpInside();
    // Read from the field after touchUpInside, because the owner may have snapped the value there
    // and the reader should hear the final one.
    tellValue(this, thumb == Thumb::Left ? 0 : 1, thumb == Thumb::Left ? m_left : m_right);
}

void WLRangeSlider::setMinValue(double value)
{
    m_min = value;
    update();
}

void WLRangeSlider::setMaxValue(double value)
{
    m_max = value;
    update();
}

// Neither this nor the other setters call touchUpInside, so an owner can snap values from inside
// that callback without being called again.
void WLRangeSlider::setLeftValue(double value)
{
    m_left = value;
    update();
}

void WLRangeSlider::setRightValue(double value)
{
    m_right = value;
    update();
}

void WLRangeSlider::setTrackHighlightTintColor(const QColor &color)
{
    trackHighlightTintColor = color;
    update();
}

// Gives the centre of a thumb. At 340 by 40 on a scale of 0 to 5, value 0 lies at 20, 2 at 140 and
// 5 at 320, so a thumb at either end stays within the widget.
double WLRangeSlider::positionForValue(double value) const
{
    // An empty scale would divide by zero; both thumbs then stand at the left end.
    if (m_max == m_min)
        return thumbWidth() / 2.0;
    return (width() - thumbWidth()) * (value - m_min) / (m_max - m_min) + thumbWidth() / 2.0;
}

double WLRangeSlider::boundaryForValue(double value, double minValue, double maxValue)
{
    // The upper bound is applied last, so it wins if the two bounds are crossed.
    return qMin(qMax(value, minValue), maxValue);
}

QRectF WLRangeSlider::trackRect() const
{
    // The track is inset by 12 above and below: 16 high in a slider of 40, and of no height at 24
    // or less.
    return QRectF(0, 12, width(), qMax(0, height() - 24));
}

QRectF WLRangeSlider::thumbRect(double value) const
{
    return QRectF(positionForValue(value) - thumbWidth() / 2.0, 0, thumbWidth(), thumbWidth());
}

QRectF WLRangeSlider::leftThumbRect() const
{
    return thumbRect(m_left);
}

QRectF WLRangeSlider::rightThumbRect() const
{
    return thumbRect(m_right);
}

bool WLRangeSlider::takesSidewaysDrag(const QPointF &at) const
{
    // The same rectangles as in mousePressEvent(), so a drag is claimed just where a press would
    // take hold of a thumb.
    return leftThumbRect().contains(at) || rightThumbRect().contains(at);
}

void WLRangeSlider::mousePressEvent(QMouseEvent *event)
{
    previousLoction = event->position();
    // The left thumb is tested first, so it is the one taken where the two overlap.
    if (leftThumbRect().contains(previousLoction))
        m_highlighted = Thumb::Left;
    else if (rightThumbRect().contains(previousLoction))
        m_highlighted = Thumb::Right;
    else
        m_highlighted = Thumb::None;
    update();
}

void WLRangeSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (m_highlighted == Thumb::None)
        return;
    const QPointF location = event->position();
    const double span = width() - thumbWidth();
    // Pixels become scale units: with a span of 300 on 0 to 5, moving 30 pixels adds 0.5. A slider
    // no wider than its thumb has no span and does not move.
    const double delta = span > 0 ? (location.x() - previousLoction.x()) * (m_max - m_min) / span : 0;
    // Each step counts from the last event, not from the press, so a thumb held at its limit
    // starts back as soon as the pointer turns round.
    previousLoction = location;
    if (m_highlighted == Thumb::Left)
        m_left = boundaryForValue(m_left + delta, m_min, m_right);
    else
        m_right = boundaryForValue(m_right + delta, m_left, m_max);
    update();
}

void WLRangeSlider::mouseReleaseEvent(QMouseEvent *event)
{
    // Remembered before the highlight is cleared, so the callback already sees no thumb held.
    // After a release outside, the dragged value stays but touchUpInside is not called.
    const bool tracking = m_highlighted != Thumb::None;
    m_highlighted = Thumb::None;
    update();
    if (tracking && rect().contains(event->position().toPoint()) && touchUpInside)
        touchUpInside();
}

void WLRangeSlider::drawThumb(QPainter &painter, const QRectF &rect, bool highlighted) const
{
    // The margin of 2 leaves room for the shadow, drawn 1 lower. In a rectangle of 40 the body is
    // 36 with a radius of 18, a full circle at a corner scale of 1; a scale of 0 gives a square.
    const QRectF inner = rect.adjusted(2, 2, -2, -2);
    const double radius = inner.height() * cornorRadiusScale * 0.5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(inner.translated(0, 1), radius, radius);
    painter.setBrush(thumbColor);
    painter.setPen(QPen(Qt::gray, 0.5));
    painter.drawRoundedRect(inner, radius, radius);
    if (highlighted) {
        painter.setBrush(QColor(0, 0, 0, 26));
        painter.drawRoundedRect(inner, radius, radius);
    }
}

void WLRangeSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = trackRect();
    const double radius = track.height() * cornorRadiusScale * 0.5;
    QPainterPath clip;
    clip.addRoundedRect(track, radius, radius);
    painter.fillPath(clip, trackColor);
    painter.save();
    // Keeps the highlight inside the track's rounded ends. The clip has to be undone before the
    // thumbs are drawn, since they are taller than the track and would be cut off.
    painter.setClipPath(clip);
    painter.fillRect(QRectF(positionForValue(m_left), track.top(), positionForValue(m_right) - positionForValue(m_left),
                            track.height()),
                     trackHighlightTintColor);
    painter.restore();
    drawThumb(painter, leftThumbRect(), m_highlighted == Thumb::Left);
    // Drawn last, so the right thumb lies on top where they overlap.
    drawThumb(painter, rightThumbRect(), m_highlighted == Thumb::Right);
}
