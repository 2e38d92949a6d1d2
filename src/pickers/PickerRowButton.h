#pragma once

#include <QPushButton>

class QLabel;

// A row that opens a picker: a caption on the left, the value chosen on the right.
class PickerRowButton : public QPushButton
{
    Q_OBJECT
public:
    PickerRowButton(const QString &caption, const QString &value, QWidget *parent = nullptr);

    QString caption() const;
    QString value() const;
    void setValue(const QString &value);
    QLabel *valueLabel() const { return m_value; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layout(int W, int H);

    QLabel *m_caption;
    QLabel *m_value;
};
