#pragma once

#include <QPushButton>
#include <QString>

#include <memory>

class QWidget;

namespace pickers {

// The look of the city buttons: one button, never shown, carries the style
// sheet, and the city buttons are drawn by its style as it would draw itself.
// A style sheet per button is parsed and polished for each of them, most of
// what a picker's opening spends on its rows of cities.
class CityButtonLook
{
public:
    // The look the buttons alive share, made anew once none is left.
    static std::shared_ptr<const CityButtonLook> shared();

    CityButtonLook();
    ~CityButtonLook();
    CityButtonLook(const CityButtonLook &) = delete;
    CityButtonLook &operator=(const CityButtonLook &) = delete;

    // Draws the button, in its state, text and font, as the styled one.
    void draw(const QStyleOptionButton &option, QPainter *painter) const;

private:
    std::unique_ptr<QPushButton> m_styled;
};

// A white bordered city button, drawn in the shared look.
class CityButton : public QPushButton
{
    Q_OBJECT

public:
    CityButton(std::shared_ptr<const CityButtonLook> look, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::shared_ptr<const CityButtonLook> m_look;
};

// The white bordered city button of the picker's current, recent and hot rows.
QPushButton *makeCityButton(QWidget *parent, qreal opacity);

// Width of a city button on a screen of width SW: three to a row.
int cityButtonWidth(int SW);

} // namespace pickers
