#pragma once

#include "platform/TableViewCell.h"

#include <QPushButton>

// A row of the limited-reason list: the reason and a radio button at the right edge.
class AP_LimitedReasonCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    explicit AP_LimitedReasonCell(const QString &reuseIdentifier = QStringLiteral("AP_LimitedReasonCell"),
                                  QWidget *parent = nullptr);

    QLabel *leftLabel() const { return m_leftLabel; }
    QPushButton *rightBtn() const { return m_rightBtn; }
    bool isChosen() const { return m_rightBtn->isChecked(); }
    void setChosen(bool chosen);

protected:
    void layoutSubviews() override;

private:
    QLabel *m_leftLabel;
    QPushButton *m_rightBtn;
};
