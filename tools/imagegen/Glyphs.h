#pragma once

#include <QPainter>

// 16 × 16 pictures for the buttons. The toolkit derives their disabled look itself.
void paintBulb(QPainter& painter);
void paintLoudspeaker(QPainter& painter);
void paintPencil(QPainter& painter);
void paintNoEntry(QPainter& painter);
void paintRightArrow(QPainter& painter);
void paintPlay(QPainter& painter);
void paintCheckMark(QPainter& painter);
