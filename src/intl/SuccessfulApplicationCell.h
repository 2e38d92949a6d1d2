#pragma once

#include "Sys_InternationalApply.h"

#include "platform/TableViewCell.h"

class QLabel;

// The submitted page's summary: trip badge, route, dates, travellers,
// applicant and number. A one-way application closes the gap of the return
// date.
class SuccessfulApplicationCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    static int heightFor(const Sys_InternationalApply &apply);

    explicit SuccessfulApplicationCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    // The page fills userArr itself before it sets the record.
    void setApplyModel(const Sys_InternationalApply &apply);
    const Sys_InternationalApply &applyModel() const { return m_apply; }

    QLabel *identification = nullptr;
    QLabel *start_City = nullptr;
    QLabel *trip = nullptr;
    QLabel *start_Date = nullptr;
    QLabel *Return = nullptr;
    QLabel *end_Date = nullptr;
    QLabel *user = nullptr;
    QLabel *userArr = nullptr;
    QLabel *user_SQ = nullptr;
    QLabel *current_User = nullptr;
    QLabel *apply_order = nullptr;
    QLabel *apply = nullptr;

protected:
    void layoutSubviews() override;

private:
    // "%@  联系手机：%@" in the width: the name gives way, the number never.
    void showApplicant(int width);

    Sys_InternationalApply m_apply;
};
