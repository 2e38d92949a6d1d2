#pragma once

#include <QRect>

class QFont;
class QLabel;
class QPushButton;
class QWidget;
struct pathModel;
namespace platform {
class ImageView;
}

// The band and route labels every segment row of an order shows (card,
// refund and rebooking rows), filled alike from the segment; each row places
// them its own way.
struct SegmentLabels
{
    QLabel *number = nullptr;
    QLabel *date = nullptr;
    QLabel *flight = nullptr;
    platform::ImageView *logo = nullptr;
    QLabel *goCity = nullptr;
    QLabel *arriveCity = nullptr;
    QLabel *goTime = nullptr;
    QLabel *arriveTime = nullptr;
    QLabel *goAirport = nullptr;
    QLabel *toAirport = nullptr;
    QLabel *interval = nullptr;

    // Texts and airline logo of the segment, k its 1-based position in the
    // order. A row built anew shows no logo but this segment's.
    void fill(const pathModel &segment, int k) const;
    // Sizes the flight label to its text (0.0373 × W) against the band's
    // right edge and puts the logo left of it.
    void fitFlight() const;

    static constexpr int BandHeight = 32;
    // The light band across the row with the number's blue square at its left.
    static QWidget *band(QWidget *parent, int numberWidth, QLabel **number);
    // "退改签事项▼" of the refund and rebooking rows.
    static QPushButton *rulesButton(QWidget *parent, const QRect &frame, const QFont &font);
};
