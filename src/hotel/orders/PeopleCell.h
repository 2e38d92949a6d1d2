/*
 * Declares the guest row, whose model is set as a whole and read back unchanged.
 */
#pragma once

#include "hotel/search/People_Model.h"
#include "platform/TableViewCell.h"

class QLabel;

// A guest of a hotel order: name and organisation.
class PeopleCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    // Shared by the constructor and the table's reuse lookup.
    static inline const QString Identifier = QStringLiteral("PeopleCell");
    PeopleCell();

    void setPeopleModel(const People_Model &guest);
    const People_Model &peopleModel() const { return m_peopleModel; }

    QLabel *name = nullptr;
    QLabel *org = nullptr;

protected:
    void layoutSubviews() override;

private:
    People_Model m_peopleModel;
};
