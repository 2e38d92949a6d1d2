#include "AppFixture.h"

#include "platform/Alert.h"
#include "platform/Animations.h"
#include "platform/Dialler.h"
#include "platform/LinkOpener.h"
#include "ui/AppRoutes.h"

void AppFixture::SetUp()
{
    CoreFixture::SetUp();
    platform::Animations::setEnabled(false);
    platform::Alert::dismissAll();
    resetSeams();
}

// The routes between subsystems, and the seams the platform and net layers
// give tests (their handlers back to the real ones), in one place.
void AppFixture::resetSeams()
{
    CoreFixture::resetSeams();
    ui::AppRoutes::reset();
    platform::LinkOpener::setHandler({});
    platform::Dialler::setHandler({});
}

void AppFixture::TearDown()
{
    platform::Alert::dismissAll();
    resetSeams();
    CoreFixture::TearDown();
}
