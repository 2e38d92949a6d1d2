#pragma once

#include "platform/ColorView.h"

#include <QVariantMap>

class QLabel;
class QPushButton;
namespace platform {
class ImageView;
}

// The outbound flight already chosen, above the return flight list, with a
// button for its fare rules.
class GoFlightView : public platform::ColorView
{
    Q_OBJECT

public:
    explicit GoFlightView(QWidget *parent = nullptr);

    // Fills the labels from the outbound summary the cabin list composed.
    void fill(const QVariantMap &summary);
    void buttonClick();

    QPushButton *tgq_btn = nullptr;
    platform::ImageView *qc_Img = nullptr;
    QLabel *date = nullptr;
    QLabel *startDate = nullptr;
    QLabel *endDate = nullptr;
    QLabel *startCity = nullptr;
    QLabel *endCity = nullptr;
    platform::ImageView *stopImg = nullptr;
    QLabel *price = nullptr;
    QString dataSource;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layout(int w, int h);
};
