#pragma once

#include "platform/TableViewCell.h"

class QLabel;
class QToolButton;
namespace platform {
class ImageView;
class TextField;
} // namespace platform

// A one-line entry row: icon, caption, the field and a clear button. Typing
// is left to whoever owns the field; the clear button reports the empty text.
class TableViewTELCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit TableViewTELCell(const QString &reuseIdentifier = QStringLiteral("TableViewTELCell"),
                              QWidget *parent = nullptr);

    QLabel *title = nullptr;
    platform::TextField *textFild = nullptr;
    QToolButton *delectImg = nullptr;
    platform::ImageView *img = nullptr;

    // The clear button: empties the field and tells telBlock with "", even when it was empty.
    void HiderDelectImg();

signals:
    void telBlock(const QString &text);

protected:
    void layoutSubviews() override;
};
