#pragma once

#include <QPainter>

// Lettered pictures: the product banner, the logo beside the score and the settings banner.
void paintProductBanner(QPainter& painter, qreal scale);
void paintLogo(QPainter& painter, qreal scale);
// The settings dialog's title picture, in each of the game's languages.
void paintSettingsBanner(QPainter& painter, qreal scale, const QString& caption);
