#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;

namespace platform {

// A row of joined segments of which one is selected; a tap on another
// segment selects it and reports the new index.
class SegmentedControl : public QWidget
{
    Q_OBJECT
public:
    explicit SegmentedControl(const QStringList &items, QWidget *parent = nullptr);

    int selectedSegmentIndex() const { return m_selected; }
    // Selects without reporting; an index out of range selects none.
    void setSelectedSegmentIndex(int index);
    void setTintColor(const QColor &color);
    int numberOfSegments() const { return int(m_buttons.size()); }
    QPushButton *segmentButton(int index) const { return m_buttons.value(index); }

    std::function<void(int index)> valueChanged;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void restyle();

    QList<QPushButton *> m_buttons;
    QColor m_tint{0x00, 0x7a, 0xff};
    int m_selected = -1;
};

} // namespace platform
