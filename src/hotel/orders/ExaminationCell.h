#pragma once

#include "platform/TableViewCell.h"

class QLabel;

namespace platform {
class ImageView;
}

// An approval-progress row: icon, step title, approver and time, and a
// state badge that shows only while it has text.
class ExaminationCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static inline const QString Identifier = QStringLiteral("ExaminationCell");
    ExaminationCell();

    platform::ImageView *img = nullptr;
    QLabel *title = nullptr;
    QLabel *date = nullptr;
    QLabel *isNO = nullptr;

    // The badge's background, as hex text.
    void setBadgeColor(const QString &hex);

protected:
    void layoutSubviews() override;
};
