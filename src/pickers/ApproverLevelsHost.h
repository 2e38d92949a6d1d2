#pragma once

#include <QList>
#include <QVariantList>
#include <QtGlobal>

namespace platform {
class NavigationController;
}

// What a fill-in page lends its approver levels: its approval sections
// (lists of row dictionaries that start with the department row), its
// company flag and its reactions.
class ApproverLevelsHost
{
public:
    virtual ~ApproverLevelsHost() = default;
    // The indices of the page's approval sections (the hotel pages may have several).
    virtual QList<int> approvalSections() const = 0;
    // The rows of an approval section; row 0 is the department row
    // ("title", "subTitle" = department name, "O_ID").
    virtual QVariantList &approvalRows(int section) = 0;
    // The company's approval flag (flight and hotel pages).
    virtual bool approvalRequired() const { return true; }
    virtual void reloadApprovalRows() = 0;
    // The flight page hides its list and shows its error image.
    virtual void showLoadFailure() {}
    // The flight page brings its approval section into view before a refusal.
    virtual void revealApprovalSection() {}
    // A load's reply has been applied. failed: no reply, or one whose "FAG" is
    // not 1, whose "RET" is empty or whose "Error" is set (a reply refused only
    // for the company's flag is not a failure). The flight page goes on with
    // its own loading after its first load unless it failed.
    virtual void approversLoaded(bool afterChoice, bool failed)
    {
        Q_UNUSED(afterChoice);
        Q_UNUSED(failed);
    }
    virtual platform::NavigationController *approvalNavigation() const = 0;
};
