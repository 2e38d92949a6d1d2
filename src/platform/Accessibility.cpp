#include "Accessibility.h"

#include "Alert.h"
#include "CollectionView.h"
#include "SegmentedControl.h"
#include "TabBar.h"
#include "TableViewCell.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace platform::Accessibility {

namespace {

const char *const PlaceholderName = "platform_placeholderName";
// Present on a widget that may show a choice, so the interface made for it
// follows its state: the choice it shows now, if any.
const char *const ChoiceKey = "platform_choice";
// Present on a value button: the caption it is named by, empty for none.
const char *const ValueCaptionKey = "platform_valueCaption";
// Present on a button that reads as a page tab: true while it is selected.
const char *const TabKey = "platform_tab";

// The state of the first shown mark inside the row, when it shows one.
std::optional<Choice> markInside(const QWidget *row)
{
    for (const QWidget *child : row->findChildren<QWidget *>())
        if (child->isVisibleTo(row))
            if (const auto choice = choiceOf(child))
                return choice;
    return std::nullopt;
}

void reportChoice(QAccessible::State &state, const std::optional<Choice> &choice)
{
    if (!choice)
        return;
    state.checkable = true;
    state.checked = choice->checked;
    if (!choice->available)
        state.disabled = true;
}

// Words a reader says; a lone mark such as "›" is drawn, not read.
bool hasWords(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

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

// A row reads as the texts it shows, top to bottom and left to right.
class AccessibleRow : public QAccessibleWidget
{
public:
    explicit AccessibleRow(QWidget *row)
        : QAccessibleWidget(row, QAccessible::ListItem)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        return labelTexts(widget()).join(QStringLiteral(", "));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        reportChoice(state, choiceOf(widget()) ? choiceOf(widget()) : markInside(widget()));
        return state;
    }
};

// A button of the app's own: read as a choice mark with its state while it
// shows one, as a plain button otherwise.
class AccessibleChoice : public QAccessibleWidget
{
public:
    explicit AccessibleChoice(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Button)
    {
    }

    QAccessible::Role role() const override
    {
        if (tabOf(widget()))
            return QAccessible::PageTab;
        const auto choice = choiceOf(widget());
        if (!choice)
            return QAccessibleWidget::role();
        return choice->single ? QAccessible::RadioButton : QAccessible::CheckBox;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (auto *button = qobject_cast<QAbstractButton *>(widget())) {
            state.pressed = button->isDown();
            state.checkable = button->isCheckable();
            state.checked = button->isChecked();
        }
        reportChoice(state, choiceOf(widget()));
        if (const auto tab = tabOf(widget())) {
            state.selectable = true;
            state.selected = *tab;
        }
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        // A value button showing nothing yet keeps the usual name.
        if (const QVariant caption = widget()->property(ValueCaptionKey);
            caption.isValid() && (kind == QAccessible::Name || kind == QAccessible::Description))
            if (const QString value = valueText(kind, caption.toString());
                !value.isEmpty() || kind == QAccessible::Description)
                return value;
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            if (auto *button = qobject_cast<QAbstractButton *>(widget()))
                text = button->text().remove(QLatin1Char('&'));
        return text;
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    // A value button: the caption as its name, what it shows as its description.
    QString valueText(QAccessible::Text kind, const QString &caption) const
    {
        const auto *button = qobject_cast<const QAbstractButton *>(widget());
        const QString shown = button ? valueShown(button, caption) : QString();
        if (caption.isEmpty())
            return kind == QAccessible::Name ? shown : QString();
        return kind == QAccessible::Name ? caption : shown;
    }

    void doAction(const QString &action) override
    {
        auto *button = qobject_cast<QAbstractButton *>(widget());
        if (action == pressAction() && button)
            button->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

// A tab of the bar at the bottom: a page tab, selected while its page is the
// one shown. Its name and description (the badge) are the tab's own.
class AccessibleTab : public QAccessibleWidget
{
public:
    explicit AccessibleTab(QAbstractButton *tab)
        : QAccessibleWidget(tab, QAccessible::PageTab)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = tabOf(tab()).value_or(tab()->isChecked());
        return state;
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            tab()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton *tab() const { return static_cast<QAbstractButton *>(widget()); }
};

QAccessibleInterface *interfaceFor(const QString &, QObject *object)
{
    if (auto *bar = qobject_cast<TabBar *>(object))
        return new QAccessibleWidget(bar, QAccessible::PageTabList);
    if (auto *segments = qobject_cast<SegmentedControl *>(object))
        return new QAccessibleWidget(segments, QAccessible::PageTabList);
    if (auto *tab = qobject_cast<QAbstractButton *>(object); tab && qobject_cast<TabBar *>(tab->parentWidget()))
        return new AccessibleTab(tab);
    if (auto *row = qobject_cast<TableViewCell *>(object))
        return new AccessibleRow(row);
    if (auto *item = qobject_cast<CollectionViewCell *>(object))
        return new AccessibleRow(item);
    if (auto *alert = qobject_cast<Alert *>(object))
        return new QAccessibleWidget(alert, QAccessible::AlertMessage);
    // Asked first by the most derived class: buttons of the app's own classes
    // (Qt's own keep Qt's reading, their checkable ones with their state).
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return new AccessibleChoice(button);
    return nullptr;
}

// Names each text field by its placeholder as it is polished and shown,
// unless a screen gave it a name of its own.
class FieldNamer : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The clear button a field shows while it holds text.
        if (event->type() == QEvent::Polish)
            if (auto *clear = qobject_cast<QToolButton *>(watched);
                clear && qobject_cast<QLineEdit *>(clear->parentWidget()) && clear->accessibleName().isEmpty())
                clear->setAccessibleName(QStringLiteral("清除"));
        if (event->type() == QEvent::Polish || event->type() == QEvent::Show) {
            if (auto *field = qobject_cast<QLineEdit *>(watched)) {
                const QString given = field->accessibleName();
                if (given.isEmpty() || given == field->property(PlaceholderName).toString()) {
                    field->setAccessibleName(field->placeholderText());
                    field->setProperty(PlaceholderName, field->placeholderText());
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Tells the readers of a shown widget that its state changed.
void sayState(QWidget *widget, QAccessible::State changed)
{
    if (!widget->isVisible())
        return;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void install()
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    installed = true;
    QAccessible::installFactory(interfaceFor);
    QCoreApplication::instance()->installEventFilter(new FieldNamer);
}

void setChoice(QWidget *widget, std::optional<Choice> choice)
{
    if (!widget)
        return;
    const QVariant had = widget->property(ChoiceKey);
    if (had.isValid() && had.value<std::optional<Choice>>() == choice)
        return;
    widget->setProperty(ChoiceKey, QVariant::fromValue(choice));
    if (choice) {
        QAccessible::State changed;
        changed.checked = true;
        sayState(widget, changed);
    }
}

std::optional<Choice> choiceOf(const QWidget *widget)
{
    return widget ? widget->property(ChoiceKey).value<std::optional<Choice>>() : std::nullopt;
}

void setValueCaption(QWidget *button, const QString &caption)
{
    if (!button)
        return;
    button->setProperty(ValueCaptionKey, caption);
    // Kept for what reads the widget itself; the reader asks the property.
    button->setAccessibleName(caption);
    button->setAccessibleDescription(QString());
}

void valueShownChanged(QWidget *button)
{
    if (!button || !button->property(ValueCaptionKey).isValid())
        return;
    QAccessibleEvent event(button,
                           button->property(ValueCaptionKey).toString().isEmpty() ? QAccessible::NameChanged
                                                                                  : QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void setTab(QWidget *button, bool selected)
{
    if (!button)
        return;
    const QVariant had = button->property(TabKey);
    if (had.isValid() && had.toBool() == selected)
        return;
    button->setProperty(TabKey, selected);
    QAccessible::State changed;
    changed.selected = true;
    sayState(button, changed);
}

std::optional<bool> tabOf(const QWidget *button)
{
    const QVariant value = button ? button->property(TabKey) : QVariant();
    if (!value.isValid())
        return std::nullopt;
    return value.toBool();
}

} // namespace platform::Accessibility
