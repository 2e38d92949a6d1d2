#pragma once

#include <QWidget>

namespace ui {
class Button;
}

// The title of the booking result list: one button showing the title and
// its image.
class AP_HeaderViewSuccessful : public QWidget
{
    Q_OBJECT
public:
    explicit AP_HeaderViewSuccessful(QWidget *parent = nullptr);

    ui::Button *headerTitle = nullptr;
    // The image beside the title; empty for none.
    QString imageName() const { return m_imageName; }
    void setImageName(const QString &name);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_imageName;
};
