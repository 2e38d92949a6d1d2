#include "FillInActions.h"

#include "AP_FillInTheOrderTableViewController.h"

FillInActions::FillInActions(AP_FillInTheOrderTableViewController *page)
    : QObject(page)
    , m_page(page)
{
}

void FillInActions::didSelectRow(const platform::IndexPath &) {}

void FillInActions::addUserName() {}

void FillInActions::deleteUser(int) {}

void FillInActions::openInsurance(int, int) {}

void FillInActions::attachTextField(platform::TextField *, int) {}

void FillInActions::hideKeyBoard() {}
