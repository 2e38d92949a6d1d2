#pragma once

#include "platform/FontWarmUp.h"

#include <QList>

namespace app {

// What the pages a user reaches first (login, home, the side menu, the
// flight, hotel and train searches, their city pickers and calendars) draw
// at 375 points: each font as they ask for it (the system font, or a family
// by name, whatever face this machine gives it) with the characters written
// in it (a calendar's with every lunar day and month). Kept by hand: a test
// walks these pages and holds the list to what they draw, on more than one
// set of fonts. Their pictures need no font: their words are outlines.
QList<platform::FontWarmUp::Text> firstPageTexts();
// What the lists a search or a tab opens (flights, hotels, travellers,
// orders) draw beyond that: each font they draw, with the characters they
// draw in it that the first pages already warm in some font, and ASCII
// ones; not characters of their own, each of which would hold some 60 kB
// of the font's file for the whole run.
QList<platform::FontWarmUp::Text> listPageTexts();
// The small pictures the searches and those lists draw (bars, buttons, any
// facility mark of a hotel row) beyond what the login and home pages drew
// at launch: drawing one costs a page's first opening half a million
// instructions, keeping it a few kilobytes. The large ones (a page's background) are left
// to the page, which holds them while it shows.
QStringList firstPagePictures();

} // namespace app
