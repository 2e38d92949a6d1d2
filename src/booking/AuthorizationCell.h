#pragma once

#include "platform/TableViewCell.h"

class QLabel;
namespace platform {
class ImageView;
class TextField;
}
namespace ui {
class Button;
}

// The travel authorisation number row: caption, a right-aligned field and
// a clear button that hands back an empty text.
class AuthorizationCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static inline const QString Identifier = QStringLiteral("AuthorizationCellIdentifier");

    AuthorizationCell();

    platform::ImageView *image = nullptr;
    QLabel *textTitle = nullptr;
    platform::TextField *textFlid = nullptr;
    ui::Button *deleteButton = nullptr;
    // The clear button: tells deleteBlock with an empty text; the field is its owner's to empty.
    void btnClick();

signals:
    void deleteBlock(const QString &text);

protected:
    void layoutSubviews() override;
};
