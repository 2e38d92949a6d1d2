/*
 * Compares the picker's city button, pixel by pixel, with a plain button styled by its own sheet.
 * Each goes into a Row with the same background, size and text, and both are taken through the
 * same states before each comparison. The suite runs once opaque and once at 0.8 opacity.
 */
#include "pickers/CityButtons.h"
#include "platform/Fonts.h"

#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QPushButton>
#include <QWidget>

#include <memory>

namespace {

// A row of the picker's background with a button on it, as a row shows it.
struct Row
{
    // Owns the button too once the constructor has made it a child, so a Row needs a button that
    // nothing else deletes.
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    QPushButton *button;

    explicit Row(QPushButton *made)
        : button(made)
    {
        root->resize(120, 60);
        root->setAutoFillBackground(true);
        QPalette palette = root->palette();
        palette.setColor(QPalette::Window, QColor(250, 250, 250));
        root->setPalette(palette);
        button->setParent(root.get());
        button->setGeometry(10, 12, 95, 36);
        button->setText(QStringLiteral("北京"));
    }
    // Grabbing the root rather than the button includes the background, which shows through a
    // translucent button.
    QImage drawn() const { return root->grab().toImage(); }
};

// A button styled by a sheet of its own, as the picker's were.
QPushButton *styledButton(qreal opacity)
{
    auto *button = new QPushButton;
    button->setFont(platform::Fonts::system(16));
    button->setStyleSheet(QStringLiteral("QPushButton { color: black; background: white; "
                                         "border: 1px solid rgb(237, 237, 237); border-radius: 3px; }"));
    // The opaque reference is drawn without an effect; otherwise the button takes ownership of the
    // one set here.
    if (opacity < 1) {
        auto *effect = new QGraphicsOpacityEffect(button);
        effect->setOpacity(opacity);
        button->setGraphicsEffect(effect);
    }
    return button;
}

class CityButtonsTest : public ::testing::TestWithParam<qreal>
{};

TEST_P(CityButtonsTest, ACityButtonLooksAsAStyledButtonInEachState)
{
    Row city(pickers::makeCityButton(nullptr, GetParam()));
    Row styled(styledButton(GetParam()));
    EXPECT_EQ(city.drawn(), styled.drawn());

    for (Row *row : {&city, &styled})
        row->button->setDown(true);
    EXPECT_EQ(city.drawn(), styled.drawn()) << "pressed";

    for (Row *row : {&city, &styled}) {
        // Released first, so that this comparison covers just the longer name and the disabled
        // state.
        row->button->setDown(false);
        row->button->setText(QStringLiteral("乌鲁木齐"));
        row->button->setEnabled(false);
    }
    EXPECT_EQ(city.drawn(), styled.drawn()) << "another city, not enabled";
}

INSTANTIATE_TEST_SUITE_P(Opacities, CityButtonsTest, ::testing::Values(1.0, 0.8));

} // namespace
