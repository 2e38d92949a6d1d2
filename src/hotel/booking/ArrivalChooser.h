#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class paymentView;
namespace platform {
class Cover;
}

namespace hotel::fillin {

// The hotel fill-in page's latest-arrival sheet on its dimming cover, made
// on first opening and shown again after; the cover goes with the chooser.
class ArrivalChooser
{
public:
    ArrivalChooser();
    ~ArrivalChooser();
    ArrivalChooser(const ArrivalChooser &) = delete;
    ArrivalChooser &operator=(const ArrivalChooser &) = delete;

    // The choices with the current one marked; a choice hides the sheet, then chosen(option).
    void open(const QSize &size, const QStringList &choices, const QString &current,
              std::function<void(const QString &option)> chosen);

private:
    QPointer<platform::Cover> m_cover;
    QPointer<paymentView> m_sheet;
    // Shared with the sheet's callbacks, which may outlive a drawing of the page.
    std::shared_ptr<std::function<void(const QString &)>> m_chosen;
};

} // namespace hotel::fillin
