#pragma once

#include "TabGroup.h"

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {

// A flat segment of a switch between lists or pages, a tab of its group.
class SegmentButton : public QPushButton
{
    Q_OBJECT

public:
    explicit SegmentButton(const QString &title, QWidget *parent = nullptr);

    // What a segment of a SegmentedControl paints: a fill, a one-point
    // border inside its edge, and its title centred within the border (an
    // invalid colour paints nothing). A button without a look draws as a
    // flat push button, and a style sheet set on it is then its own.
    struct Look
    {
        QColor fill;
        QColor border;
        QColor title;
        bool operator==(const Look &) const = default;
    };
    void setLook(const Look &look);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<Look> m_look;
};

// A row of titled segments of equal width, at most one selected; a tap on
// another segment selects it and reports the new index. Drawn as joined
// bordered segments in the tint colour, or, once a title look is set, as
// bare titles that take one font and colour when selected and another when not.
class SegmentedControl : public TabGroup
{
    Q_OBJECT

public:
    static constexpr int NoSegment = NoTab;

    explicit SegmentedControl(const QStringList &titles, QWidget *parent = nullptr);

    int numberOfSegments() const { return count(); }
    int selectedSegmentIndex() const { return selectedIndex(); }
    // NoSegment (or any index out of range) selects none. Reports nothing.
    void setSelectedSegmentIndex(int index);
    QString titleForSegmentAtIndex(int index) const;
    void setTitle(const QString &title, int index);
    QPushButton *segment(int index) const { return static_cast<QPushButton *>(tab(index)); }
    QPushButton *segmentButton(int index) const { return segment(index); }

    void setTintColor(const QColor &color);
    void setTitleLook(const QFont &font, const QColor &color, bool selected);

    // A choice by the user that changes the selection.
    std::function<void(int index)> valueChanged;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void restyle();

    QColor m_tint{0x00, 0x7a, 0xff};
    bool m_titlesOnly = false;
    QFont m_normalFont;
    QFont m_selectedFont;
    QColor m_normalColor = Qt::black;
    QColor m_selectedColor = Qt::black;
};

} // namespace platform
