#pragma once

#include "Picture.h"

#include <QList>

// Every picture the game carries, with its file name and size.
QList<Picture> catalogue();

// The program icon for the hicolor theme, named "16x16/apps/<id>" …; each size is drawn
// at that size, the small ones simplified.
QList<Picture> iconTheme();
