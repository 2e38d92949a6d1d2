#pragma once

#include <QString>

class QWidget;

namespace ui {
class Button;
}

// How the application form draws its plain rows and the applicant's header.
namespace intl {

// "申请人" under its icon, on the section grey.
QWidget *applicantHeader(QWidget *parent);

// A white row of 44 points read by its name: the title at the left and the
// detail at the right ("请输入" in grey). The side that may give way ends in
// "…": the title when the detail must stay whole (a phone number), else
// the detail.
enum class GivesWay { Title, Detail };
ui::Button *formRow(QWidget *parent, const QString &name, const QString &title, const QString &detail,
                    GivesWay givesWay);

} // namespace intl
