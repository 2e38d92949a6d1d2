#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

class paymentView;
namespace platform {
class Cover;
}

namespace hotel::fillin {

// The hotel fill-in page's latest-arrival sheet on its dimming cover, made
// on first opening and shown again after; the cover goes with the chooser.
class ArrivalChooser : public QObject
{
    Q_OBJECT
public:
    explicit ArrivalChooser(QObject *parent = nullptr);
    ~ArrivalChooser() override;

    // The choices with the current one marked.
    void open(const QSize &size, const QStringList &choices, const QString &current);

signals:
    // A choice, once the sheet has gone.
    void chosen(const QString &option);

private:
    QPointer<platform::Cover> m_cover;
    QPointer<paymentView> m_sheet;
};

} // namespace hotel::fillin
