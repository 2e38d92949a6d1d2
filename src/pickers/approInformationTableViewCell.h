/*
 * Declares a table cell that keeps its own list of approval steps and builds a child view for
 * each, so a tapped remark can be traced back to its model by index.
 */
#pragma once

#include "approInforModel.h"
#include "approTabVdelegate.h"
#include "approView.h"
#include "platform/TableViewCell.h"

#include <QList>

class QLabel;
namespace platform {
class ImageView;
}

// "审批信息": the approving department and one band per approval step.
// Callers make the row 65 × steps + 75 points high.
class approInformationTableViewCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    approInformationTableViewCell(Style style, const QString &reuseIdentifier, const QList<approInforModel> &approvArr,
                                  QWidget *parent = nullptr);

    platform::ImageView *approImageView = nullptr;
    QLabel *approTitle = nullptr;
    QLabel *approDepartment = nullptr;
    QLabel *detaileLabel = nullptr;
    // Not owned; it has to stay valid as long as remarks can be tapped, or be null.
    approTabVdelegate *delegate = nullptr;

    QList<approView *> stepViews() const { return m_stepViews; }

private:
    void build(int W, int H);
    void remarkTapped(int index);

    QList<approInforModel> m_steps;
    // Same order and length as m_steps; the views are owned by their Qt parent.
    QList<approView *> m_stepViews;
};
