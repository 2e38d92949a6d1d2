#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// One similar trip in two lines: the trip, then its travellers.
class SimilarStrokeCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit SimilarStrokeCell(const QString &reuseIdentifier = QStringLiteral("SimilarStrokeCell"),
                               QWidget *parent = nullptr);

    // A trip text: fields separated by ","; the first two make the trip line, the third the travellers.
    void setTrip(const QString &text);

    QLabel *trip = nullptr;
    QLabel *people = nullptr;

protected:
    void layoutSubviews() override;
};
