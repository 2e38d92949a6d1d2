/*
 * Lets the base page load first, then sets the title.
 */
#include "HistoryController.h"

void HistoryController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("历史记录"));
}
