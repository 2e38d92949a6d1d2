/*
 * Shows a given text in a read-only box below the page title. The opener sets titleName and
 * messageStr before the page loads, since viewDidLoad copies them into the widgets once and later
 * changes are not shown.
 */
#include "MessageController.h"

#include "platform/Screen.h"
#include "platform/TextView.h"

#include <QPalette>

MessageController::MessageController(QObject *parent)
    : NoNavViewController(parent)
{
}

void MessageController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(titleName);
    // Page background: the page's view fills itself from its palette, and no table or sheet lies above it.
    QPalette palette = view()->palette();
    palette.setColor(QPalette::Window, QColor(235, 235, 235));
    view()->setPalette(palette);
    const int W = view()->width() > 0 ? view()->width() : platform::Screen::width();
    const int H = view()->height() > 0 ? view()->height() : platform::Screen::height() - 64;
    m_message = new platform::TextView(view());
    m_message->setAccessibleName(titleName);
    m_message->setEditable(false);
    m_message->setText(messageStr);
    m_message->setStyleSheet(QStringLiteral("background:white;color:#333333;"));
    m_message->setGeometry(5, 5, W - 10, qRound(H * 0.4));
}

void MessageController::viewWillDisappear(bool animated)
{
    NoNavViewController::viewWillDisappear(animated);
    // The callback is optional, and calling an empty std::function would throw.
    if (block)
        block();
}
