#include "ValueReading.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QChildEvent>
#include <QLabel>

#include <algorithm>

namespace platform::values {

namespace {

// Present on a value button, named by its caption.
const char *const ValueKey = "platform_value";
// What a value button last told its readers it shows.
const char *const ValueToldKey = "platform_valueTold";

// Words a reader says; a lone mark such as "›" is drawn, not read.
bool hasWords(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// Tells the readers of a value button what it shows whenever a change of it
// is drawn: its title, or a label inside it, however a screen changed them.
// It watches the button and everything inside it, as it is made or added.
class ValueWatch : public QObject
{
public:
    static ValueWatch &shared()
    {
        static auto *watch = new ValueWatch;
        return *watch;
    }

    void watch(QWidget *widget)
    {
        widget->installEventFilter(this);
        for (QWidget *inside : widget->findChildren<QWidget *>())
            inside->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            if (QObject *child = static_cast<QChildEvent *>(event)->child(); child->isWidgetType())
                watch(static_cast<QWidget *>(child));
        } else if (event->type() == QEvent::Paint) {
            if (auto *button = valueButtonAround(watched))
                tell(button);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static QAbstractButton *valueButtonAround(QObject *object)
    {
        for (; object; object = object->parent())
            if (object->isWidgetType() && object->property(ValueKey).isValid())
                return qobject_cast<QAbstractButton *>(object);
        return nullptr;
    }

    // The first drawing only notes what is shown: the button is read whole as it appears.
    static void tell(QAbstractButton *button)
    {
        const QString caption = button->accessibleName();
        const QString shown = valueShown(button, caption);
        const QVariant told = button->property(ValueToldKey);
        if (told.isValid() && told.toString() == shown)
            return;
        button->setProperty(ValueToldKey, shown);
        if (!told.isValid())
            return;
        QAccessibleEvent event(button, caption.isEmpty() ? QAccessible::NameChanged : QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
};

} // namespace

// The texts of the labels shown inside root, as a reader takes them, top to
// bottom and left to right.
QStringList labelTexts(const QWidget *root)
{
    QList<QLabel *> labels = root->findChildren<QLabel *>();
    labels.removeIf([root](const QLabel *label) { return !label->isVisibleTo(root) || label->text().isEmpty(); });
    std::stable_sort(labels.begin(), labels.end(), [root](const QLabel *a, const QLabel *b) {
        const QPoint pa = a->mapTo(root, QPoint()), pb = b->mapTo(root, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QStringList texts;
    for (QLabel *label : std::as_const(labels)) {
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(label);
        const QString text = (read ? read->text(QAccessible::Name) : label->text()).simplified();
        if (!text.isEmpty())
            texts << text;
    }
    return texts;
}

// What a value button shows: its title, or else the texts of the labels
// inside it, its caption left out.
QString valueShown(const QAbstractButton *button, const QString &caption)
{
    const QString title = button->text().remove(QLatin1Char('&')).simplified();
    if (!title.isEmpty())
        return title;
    QStringList texts = labelTexts(button);
    texts.removeIf([&caption](const QString &text) { return !hasWords(text) || text == caption; });
    return texts.join(QLatin1Char(' '));
}

void watch(QWidget *button)
{
    button->setProperty(ValueKey, true);
    ValueWatch::shared().watch(button);
}

bool isValueButton(const QWidget *widget)
{
    return widget->property(ValueKey).isValid();
}

} // namespace platform::values
