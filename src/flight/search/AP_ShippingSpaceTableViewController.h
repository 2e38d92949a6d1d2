#pragma once

#include "CabinListPage.h"
#include "ui/LoadingScope.h"

#include <functional>
#include <optional>

// Step 3 of the outbound leg: the cabins of the chosen flight; booking one
// registers leg 1 and opens the fill-in page (one-way) or the return list.
class AP_ShippingSpaceTableViewController : public CabinListPage
{
    Q_OBJECT

public:
    explicit AP_ShippingSpaceTableViewController(QObject *parent = nullptr);

    QString fg = QStringLiteral("1段");
    int push = 1;
    std::function<void(bool)> blockBool;
    std::optional<CabinChoice> lastChoice;

    void pushViewTableController(const CabinChoice &choice) override;
    void leftBarButtonItempopo();

protected:
    void viewDidLoad() override;
    QString leg() const override { return fg == QStringLiteral("1段") ? QStringLiteral("1") : QStringLiteral("2"); }
    QString backImageName() const override;
    flight::Leg bookedLeg() const override { return flight::Leg::Outbound; }
    void back() override { leftBarButtonItempopo(); }

private:
    void htttpOne(std::shared_ptr<ui::LoadingScope> loading);
    void HTTPNEXT(std::shared_ptr<ui::LoadingScope> loading);
};
