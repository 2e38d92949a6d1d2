#pragma once

#include <QWidget>

class QLabel;

// A thin grey line: a label of RGB 199, 199, 199 filling the view. The
// screens make it 0.6 or 1 point high.
class wrie : public QWidget
{
    Q_OBJECT

public:
    explicit wrie(const QRect &frame = {}, QWidget *parent = nullptr);

    QLabel *label() const { return m_label; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_label;
};
