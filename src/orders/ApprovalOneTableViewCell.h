#pragma once

#include "ApprovalModel.h"
#include "OrderCardCell.h"

class QLabel;

// A flight order row of the approval lists, drawn from its order card; the
// approved list also shows the approval state.
class ApprovalOneTableViewCell : public OrderCardCell
{
    Q_OBJECT
public:
    ApprovalOneTableViewCell(Style style, const QString &reuseIdentifier, const ApprovalModel &model, int checkStats,
                             QWidget *parent = nullptr);

    const ApprovalModel &cellModel() const { return m_cellModel; }
    int seleCheckTypeStats() const { return m_seleCheckTypeStats; }

    QLabel *ApprovalTimer = nullptr;
    QLabel *approvalMoney = nullptr;
    QLabel *ApprovalAmount = nullptr; // the order number
    QLabel *approvalName = nullptr;
    QLabel *stateLabel = nullptr; // approved list only
    QList<QWidget *> segmentLines;

private:
    ApprovalModel m_cellModel;
    int m_seleCheckTypeStats = 0;
};
