#pragma once

#include <QColor>
#include <QHash>
#include <QMargins>
#include <QPixmap>
#include <QPushButton>

namespace ui {

// A plain button with a normal and a selected state, each with its own
// title, title colour and image; the selected state falls back to the
// normal one for what it lacks. It draws image and title side by side, or
// the image above the title.
class Button : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)

public:
    enum State { Normal, Selected };

    explicit Button(QWidget *parent = nullptr);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    void setTitle(const QString &title, State state = Normal);
    // An invalid colour or a null image leaves the state without its own.
    void setTitleColor(const QColor &color, State state = Normal);
    void setImage(const QPixmap &image, State state = Normal);

    // What the state has of its own (null or invalid when it has nothing).
    QString title(State state) const { return m_titles.value(state); }
    QColor titleColor(State state) const { return m_colors.value(state); }
    QPixmap image(State state) const { return m_images.value(state); }

    // What shows in the current state.
    QString currentTitle() const;
    QColor currentTitleColor() const;
    QPixmap currentImage() const;

    bool imageAboveTitle() const { return m_imageAboveTitle; }
    void setImageAboveTitle(bool above);
    // Where the content sits across the button; centred by default.
    void setContentHorizontalAlignment(Qt::Alignment alignment);

    // Moves the image or the title off its place as the phone's buttons do:
    // centred content by half the difference of opposite insets, aligned
    // content by the inset on its own side.
    QMargins imageEdgeInsets() const { return m_imageInsets; }
    void setImageEdgeInsets(const QMargins &insets);
    QMargins titleEdgeInsets() const { return m_titleInsets; }
    void setTitleEdgeInsets(const QMargins &insets);

    // Where the image and the title are drawn now.
    QRect imageRect() const;
    QRect titleRect() const;
    // The title as drawn: ended with "…" where the button is too narrow for it.
    QString shownTitle() const;

    QSize sizeHint() const override;

signals:
    void selectedChanged(bool selected);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    template <typename T>
    T current(const QHash<int, T> &values) const
    {
        return m_selected && values.contains(Selected) ? values.value(Selected) : values.value(Normal);
    }
    QSize imageSize() const;
    void showCurrentTitle();
    void nameForReaders();
    // Image and title side by side; fitted, the title takes no more than the button leaves it.
    QSize contentSize(bool fitted = true) const;
    int titleRoom(int natural) const;
    QPoint insetShift(const QMargins &insets) const;

    QHash<int, QString> m_titles;
    QHash<int, QColor> m_colors;
    QHash<int, QPixmap> m_images;
    bool m_selected = false;
    bool m_imageAboveTitle = false;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    QMargins m_imageInsets;
    QMargins m_titleInsets;
    QString m_imageName; // the name the button took from its image
};

} // namespace ui
