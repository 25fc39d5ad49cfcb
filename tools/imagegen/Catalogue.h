#pragma once

#include "Picture.h"

#include <QList>

// Every picture the game carries, with its file name and size.
QList<Picture> catalogue();
