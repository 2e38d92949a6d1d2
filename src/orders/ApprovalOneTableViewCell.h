#pragma once

#include "ApprovalModel.h"

#include "platform/TableViewCell.h"

class QLabel;

// A flight order row of the approval lists. The tab sets the texts of the
// four labels; the approved list also shows the approval state.
class ApprovalOneTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    ApprovalOneTableViewCell(Style style, const QString &reuseIdentifier, const ApprovalModel &model, int checkStats,
                             QWidget *parent = nullptr);

    const ApprovalModel &cellModel() const { return m_cellModel; }
    int seleCheckTypeStats() const { return m_seleCheckTypeStats; }

    QLabel *ApprovalTimer = nullptr;
    QLabel *approvalMoney = nullptr;
    QLabel *ApprovalAmount = nullptr;
    QLabel *approvalName = nullptr;
    QLabel *stateLabel = nullptr; // approved list only
    QList<QWidget *> segmentLines;

private:
    void loadUI();

    ApprovalModel m_cellModel;
    int m_seleCheckTypeStats = 0;
};
