#pragma once

#include "platform/FontWarmUp.h"

#include <QList>

namespace app {

// What the pages a user reaches first (login, home, the side menu, the
// flight, hotel and train searches, their city pickers and calendars) draw
// at 375 points: each font with the characters written in it (a calendar's
// with every lunar day and month), and the words of the pictures they show. Kept by hand: a test walks these pages and holds the
// list to what they draw.
QList<platform::FontWarmUp::Text> firstPageTexts();
// The families they ask for by name (platform::Fonts::named).
QStringList firstPageNamedFamilies();
QList<platform::FontWarmUp::Text> firstPagePictureWords();

} // namespace app
