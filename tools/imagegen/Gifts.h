#pragma once

#include <QPainter>

// The seven gift pictures, 24 × 25 each, for cell codes 10..16: barrel, disc with 3,
// disc with 5, coffee bean, treasure chest, camp fire, crate.
void paintGift(QPainter& painter, int code);
