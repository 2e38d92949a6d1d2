#pragma once

#include "Sys_InternationalApply.h"

#include "platform/TableViewCell.h"

class QLabel;
namespace platform {
class ImageView;
}

// A one-way application card of the list: number, time, the outbound line,
// the travellers and the state.
class InternationalTickOrderCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static constexpr int Height = 104;

    explicit InternationalTickOrderCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    virtual void setApplication(const Sys_InternationalApply &apply);

    QLabel *requestOrderLabel = nullptr;
    QLabel *specificTimeLab = nullptr;
    platform::ImageView *goImageView = nullptr;
    QLabel *dateWithPathLab = nullptr;
    QLabel *UpPassengersLabel = nullptr;
    QLabel *StateLab = nullptr;

protected:
    // The outbound line's label and its width, so the return card can narrow it.
    InternationalTickOrderCell(const QString &reuseIdentifier, qreal outboundWidth, QWidget *parent);
    // Places the travellers and the state under the given label.
    void placeBelow(QLabel *line);
    static QLabel *label(QWidget *parent, const QString &colour, qreal size);
};
