#pragma once

#include "platform/TabGroup.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QStringList>

namespace ui {
class Button;
}

// Told of every change of the selected segment.
class YJSegmentedControlDelegate
{
public:
    virtual ~YJSegmentedControlDelegate() = default;
    virtual void segumentSelectionChange(int index) = 0;
};

// Equal-width text segments with a thin underline under the selected one,
// the tabs of its group. Only a tap changes the selection, and only a change
// is reported.
class YJSegmentedControl : public platform::TabGroup
{
    Q_OBJECT
public:
    static YJSegmentedControl *segmentedControlFrame(const QRect &frame, const QStringList &titleDataSource,
                                                     const QColor &backgroundColor, const QColor &titleColors,
                                                     const QFont &titleFont, const QColor &selectColor,
                                                     const QColor &buttonDownColor,
                                                     YJSegmentedControlDelegate *delegate, QWidget *parent = nullptr);

    YJSegmentedControlDelegate *delegate = nullptr;
    QList<ui::Button *> btnTitleSource;
    QColor titleColors;
    QColor selectColor;
    QFont titleFont;
    QColor buttonDownColor;
    double witdthFloat = 0;

    int selectedSegmentIndex();
    QWidget *buttonDownView() const { return m_buttonDownView; }

    void AddSegumentArray(const QStringList &titles);
    void changeSegumentAction(ui::Button *button);
    void selectTheSegument(int index);

private:
    explicit YJSegmentedControl(const QRect &frame, QWidget *parent);

    QPointer<QWidget> m_buttonDownView;
    int m_selectedSegmentIndex = 0;
    // The selected index itself is the group's: 0 from the start.
};
