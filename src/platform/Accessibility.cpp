#include "Accessibility.h"

#include "Covering.h"
#include "Images.h"
#include "SidewaysDrag.h"
#include "ValueReading.h"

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
// The Reading a piece of the platform chose for itself.
const char *const ReadingKey = "platform_reading";
// Present on a widget that may show a choice, so the interface made for it
// follows its state: the choice it shows now, if any.
const char *const ChoiceKey = "platform_choice";
// Present on a button that reads as a page tab: true while it is selected.
const char *const TabKey = "platform_tab";
// The choice a widget shows: as the widget said, or, for a label a screen
// gave a picture of a mark, as the picture's name says.
std::optional<Choice> choiceShownBy(const QWidget *widget)
{
    if (widget->property(ChoiceKey).isValid())
        return choiceOf(widget);
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return Images::choiceShown(Images::nameOf(label->pixmap()));
    return std::nullopt;
}

// Whether a button inside the row, the mark or one around it, is the choice
// the mark shows: it reads as that choice itself.
bool answeredByAButton(const QWidget *mark, const QWidget *row)
{
    for (const QWidget *widget = mark; widget && widget != row; widget = widget->parentWidget())
        if (qobject_cast<const QAbstractButton *>(widget))
            return true;
    return false;
}

enum class Marks { Any, RowsOwn };

// The state of the first shown mark inside the row, when it shows one: any
// mark, or only one that no button inside the row answers for.
std::optional<Choice> markInside(const QWidget *row, Marks marks = Marks::Any)
{
    for (const QWidget *child : row->findChildren<QWidget *>())
        if (child->isVisibleTo(row))
            if (const auto choice = choiceShownBy(child))
                if (marks == Marks::Any || !answeredByAButton(child, row))
                    return choice;
    return std::nullopt;
}

// One choice among several reads as a radio button, a choice of its own as a check box.
QAccessible::Role roleOf(const Choice &choice)
{
    return choice.single ? QAccessible::RadioButton : QAccessible::CheckBox;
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

using AccessibleView = covering::LeavesUnseenOut<QAccessibleWidget>;

// A row reads as the texts it shows, top to bottom and left to right.
class AccessibleRow : public AccessibleView
{
public:
    explicit AccessibleRow(QWidget *row)
        : AccessibleView(row, QAccessible::ListItem)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        return values::labelTexts(widget()).join(QStringLiteral(", "));
    }

    // A reader knows a choice by its role: the desktop's bus carries no
    // checkable state. A row is the choice of a mark it draws itself; a
    // button inside it that draws one is that choice, and the row stays a
    // list item.
    QAccessible::Role role() const override
    {
        const auto choice = choiceOf(widget()) ? choiceOf(widget()) : markInside(widget(), Marks::RowsOwn);
        return choice ? roleOf(*choice) : QAccessibleWidget::role();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = AccessibleView::state();
        reportChoice(state, choiceOf(widget()) ? choiceOf(widget()) : markInside(widget()));
        return state;
    }
};

// A button of the app's own: read as a page tab while it is one, as a choice
// mark with its state while it shows one, as a plain button otherwise.
class AccessibleButton : public AccessibleView
{
public:
    explicit AccessibleButton(QAbstractButton *button)
        : AccessibleView(button, QAccessible::Button)
    {
    }

    QAccessible::Role role() const override
    {
        if (tabOf(widget()))
            return QAccessible::PageTab;
        const auto choice = choiceOf(widget());
        return choice ? roleOf(*choice) : QAccessibleWidget::role();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = AccessibleView::state();
        state.pressed = button()->isDown();
        // A tab says whether it is the chosen one, not whether its button is held checked.
        if (const auto tab = tabOf(widget())) {
            state.selectable = true;
            state.selected = *tab;
            return state;
        }
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        reportChoice(state, choiceOf(widget()));
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        // A value button showing nothing yet keeps the usual name.
        if (values::isValueButton(widget()) && (kind == QAccessible::Name || kind == QAccessible::Description))
            if (const QString value = valueText(kind, widget()->accessibleName());
                !value.isEmpty() || kind == QAccessible::Description)
                return value;
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = button()->text().remove(QLatin1Char('&'));
        return text;
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    // A value button: the caption as its name, what it shows as its description.
    QString valueText(QAccessible::Text kind, const QString &caption) const
    {
        const QString shown = values::valueShown(button(), caption);
        if (caption.isEmpty())
            return kind == QAccessible::Name ? shown : QString();
        return kind == QAccessible::Name ? caption : shown;
    }

    // What a reader is not told shows, a reader cannot press either.
    void doAction(const QString &action) override
    {
        if (covering::isOutOfSight(widget()))
            return;
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

// Each reading by what the widget says it is; a button of any class reads as
// one, and a plain view as Qt reads it, less what is covered.
QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (const QVariant reading = widget->property(ReadingKey); reading.isValid()) {
        switch (Reading(reading.toInt())) {
        case Reading::Row:
            return new AccessibleRow(widget);
        case Reading::Alert:
            return new AccessibleView(widget, QAccessible::AlertMessage);
        case Reading::TabList:
            return new AccessibleView(widget, QAccessible::PageTabList);
        case Reading::ListArea:
            return nullptr; // the list's own reading
        }
    }
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return new AccessibleButton(button);
    // Asked last by the plainest class name, after Qt's own readings of its classes.
    if (className == QLatin1String("QWidget"))
        return new AccessibleView(widget);
    return nullptr;
}

// Names each text field by its placeholder as it is polished and shown,
// unless a screen gave it a name of its own, and notes each overlay as it
// shows, which covers what lies under it.
class ShownWatch : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && dynamic_cast<const Overlay *>(watched))
            covering::note(static_cast<QWidget *>(watched));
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
    QCoreApplication::instance()->installEventFilter(new ShownWatch);
}

void setReading(QWidget *widget, Reading reading)
{
    if (widget)
        widget->setProperty(ReadingKey, int(reading));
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
    button->setAccessibleName(caption);
    values::watch(button);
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

void setCovering(QWidget *view)
{
    if (view)
        covering::note(view);
}

bool isCovered(const QWidget *widget)
{
    return covering::isCovered(widget);
}

bool isOutOfSight(const QWidget *widget)
{
    return covering::isOutOfSight(widget);
}

} // namespace platform::Accessibility
