/*
 * A row of equally wide segments with a coloured line under the chosen one. segmentedControlFrame
 * stores the colours, font and delegate and then creates the buttons. A click goes through
 * changeSegumentAction to selectTheSegument, which moves the highlight and the line, stores the
 * index in the TabGroup base and tells the delegate.
 */
#include "YJSegmentedControl.h"

#include "platform/Animations.h"
#include "platform/ColorView.h"
#include "ui/Button.h"
#include "ui/UIColorHex.h"

YJSegmentedControl::YJSegmentedControl(const QRect &frame, QWidget *parent)
    : platform::TabGroup(parent)
{
    setGeometry(frame);
    setSelectedIndex(0);
}

YJSegmentedControl *YJSegmentedControl::segmentedControlFrame(const QRect &frame, const QStringList &titleDataSource,
                                                              const QColor &backgroundColor, const QColor &titleColors,
                                                              const QFont &titleFont, const QColor &selectColor,
                                                              const QColor &buttonDownColor,
                                                              YJSegmentedControlDelegate *delegate, QWidget *parent)
{
    auto *control = new YJSegmentedControl(frame, parent);
    (new platform::ColorView(backgroundColor, control))->resize(frame.size()); // under the segments
    control->buttonDownColor = buttonDownColor;
    control->titleColors = titleColors;
    control->titleFont = titleFont;
    control->selectColor = selectColor;
    control->delegate = delegate;
    // Must follow the assignments above: the buttons are given font and colours as they are made,
    // so later changes to these members do not reach them.
    control->AddSegumentArray(titleDataSource);
    return control;
}

int YJSegmentedControl::selectedSegmentIndex()
{
    // The base holds the real index; the member is only refreshed when this is called.
    m_selectedSegmentIndex = selectedIndex();
    return m_selectedSegmentIndex;
}

void YJSegmentedControl::AddSegumentArray(const QStringList &titles)
{
    if (titles.isEmpty())
        return;
    // Divided as a double so that rounding does not add up: a width of 375 with 4 titles gives
    // 93.75, and left edges at 0, 94, 188 and 281.
    witdthFloat = double(width()) / titles.size();
    for (int i = 0; i < titles.size(); ++i) {
        if (i == 0) {
            m_buttonDownView = new platform::ColorView(buttonDownColor, this);
            m_buttonDownView->setGeometry(QRectF(0, height() - 2, witdthFloat, 2).toRect());
        }
        auto *button = new ui::Button(this);
        button->setGeometry(QRectF(i * witdthFloat, 0, witdthFloat, height()).toRect());
        button->setTitle(titles.at(i));
        button->setFont(titleFont);
        button->setTitleColor(titleColors);
        button->setTitleColor(selectColor, ui::Button::Selected);
        // Tags start at 1; changeSegumentAction takes the 1 off again.
        button->setProperty("tag", i + 1);
        button->setStyleSheet(QStringLiteral("border: 0.6px solid #a4a4a4; background: transparent;"));
        connect(button, &QPushButton::clicked, this, [this, button] { changeSegumentAction(button); });
        addTab(button);
        btnTitleSource.append(button);
    }
    // The line was created before the buttons and would lie beneath them, as later siblings stack
    // on top.
    if (m_buttonDownView)
        m_buttonDownView->raise();
    btnTitleSource.first()->setSelected(true);
}

void YJSegmentedControl::changeSegumentAction(ui::Button *button)
{
    selectTheSegument(button->property("tag").toInt() - 1);
}

void YJSegmentedControl::selectTheSegument(int index)
{
    // Choosing the current segment again, or an index out of range, changes nothing and does not
    // reach the delegate.
    if (index == selectedIndex() || index < 0 || index >= btnTitleSource.size())
        return;
    // Runs before setSelectedIndex, because selectedIndex() must still name the old button.
    btnTitleSource.at(selectedIndex())->setSelected(false);
    btnTitleSource.at(index)->setSelected(true);
    if (m_buttonDownView)
        platform::Animations::animate(true, m_buttonDownView, "geometry",
                                      QRectF(index * witdthFloat, height() - 2, witdthFloat, 2).toRect(), {}, 200);
    setSelectedIndex(index);
    // Comes last, so a delegate that asks for selectedSegmentIndex() gets the new index.
    if (delegate)
        delegate->segumentSelectionChange(index);
}
