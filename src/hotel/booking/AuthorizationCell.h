#pragma once

#include "platform/TableViewCell.h"

#include <functional>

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
    std::function<void(const QString &text)> deleteBlock;

    void btnClick();

protected:
    void layoutSubviews() override;
};
