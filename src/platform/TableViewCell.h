#pragma once

#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

class QLabel;
class QToolButton;

namespace platform {

// One row of a TableView. The built-in styles lay out an image, a text and a
// detail text; the app's own cells derive from it, put their widgets on
// contentView() and place them in layoutSubviews(), which runs on every
// resize and whenever the editing state or the accessory changes.
class TableViewCell : public QWidget
{
    Q_OBJECT

public:
    enum class Style { Default, Value1, Value2, Subtitle };
    enum class AccessoryType { None, DisclosureIndicator, Checkmark };
    enum class SelectionStyle { None, Default };
    // What the editing control on the left does in edit mode.
    enum class EditingControl { None, Delete, MultipleSelection };

    static constexpr int EditingIndent = 38;
    static constexpr int AccessoryWidth = 33;

    explicit TableViewCell(Style style = Style::Default, const QString &reuseIdentifier = {},
                           QWidget *parent = nullptr);
    ~TableViewCell() override;

    Style style() const { return m_style; }
    QString reuseIdentifier() const { return m_reuseIdentifier; }

    // Always present; the detail label stays hidden in the Default style.
    QLabel *textLabel() const { return m_textLabel; }
    QLabel *detailTextLabel() const { return m_detailTextLabel; }
    // A label showing a pixmap; sized to the pixmap, hidden without one.
    QLabel *imageView() const { return m_imageView; }
    // Where subclasses put their widgets; it leaves room for the editing
    // control and the accessory.
    QWidget *contentView() const { return m_contentView; }

    AccessoryType accessoryType() const { return m_accessoryType; }
    void setAccessoryType(AccessoryType type);
    // Replaces the accessory type while set; the cell owns the view.
    QWidget *accessoryView() const { return m_accessoryView; }
    void setAccessoryView(QWidget *view);

    SelectionStyle selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(SelectionStyle style);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    // A rounded outline of the whole row, as a layer's corner radius and border give it.
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    qreal borderWidth() const { return m_borderWidth; }
    QColor borderColor() const { return m_borderColor; }
    void setBorder(qreal width, const QColor &color);

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected, bool animated = false);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted, bool animated = false);

    bool isEditing() const { return m_editing; }
    // Subclasses may slide their own widgets; call the base first.
    virtual void setEditing(bool editing, bool animated = false);
    EditingControl editingControlKind() const { return m_editingControlKind; }
    // The button on the left in edit mode: a red minus for deletable rows, a
    // selection circle when several rows can be chosen. A subclass may give
    // it its own icon in layoutSubviews().
    QToolButton *editingControl() const { return m_editingControl; }

    // The red button revealed by a swipe to the left, or null.
    QPushButton *deleteConfirmationButton() const { return m_deleteButton; }
    bool isShowingDeleteConfirmation() const { return m_deleteButton; }

    // Called by the table before it hands the cell out again.
    virtual void prepareForReuse();

    // Set by the table: the line under the row.
    void setSeparator(bool visible, const QMargins &inset, const QColor &color);
    // Set by the table when it switches the cell's editing control.
    void setEditingControlKind(EditingControl kind);
    // Set by the table: reveals or hides the delete confirmation.
    QPushButton *showDeleteConfirmation(const QString &title);
    void hideDeleteConfirmation();

signals:
    void editingControlTapped();
    void deleteConfirmed();

protected:
    // Lays out the cell's parts from its width and height. Subclasses call
    // the base first, then place their own widgets in contentView().
    virtual void layoutSubviews();
    // The area left for the content, in the cell's coordinates.
    QRect contentRect() const;

    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateOpaqueness();
    void layoutLabels(const QSize &size);
    void layoutAccessory();
    void updateEditingIcon();
    void paintAccessory(QPainter &painter);
    int accessoryWidth() const;
    int deleteButtonWidth() const;

    Style m_style;
    QString m_reuseIdentifier;
    QWidget *m_contentView;
    QLabel *m_textLabel;
    QLabel *m_detailTextLabel;
    QLabel *m_imageView;
    QToolButton *m_editingControl;
    QPointer<QWidget> m_accessoryView;
    QPointer<QPushButton> m_deleteButton;
    AccessoryType m_accessoryType = AccessoryType::None;
    SelectionStyle m_selectionStyle = SelectionStyle::Default;
    EditingControl m_editingControlKind = EditingControl::None;
    QColor m_backgroundColor = Qt::white;
    qreal m_cornerRadius = 0;
    qreal m_borderWidth = 0;
    QColor m_borderColor;
    QColor m_separatorColor;
    QMargins m_separatorInset;
    bool m_separatorVisible = false;
    bool m_selected = false;
    bool m_highlighted = false;
    bool m_editing = false;
};

} // namespace platform
