/*
 * Gives the shared help web page the customer-service path.
 */
#include "CustomerViewController.h"

CustomerViewController::CustomerViewController(QObject *parent)
    : HelpWebViewController(QStringLiteral("/m/help/help_service.htm"), parent)
{
}
