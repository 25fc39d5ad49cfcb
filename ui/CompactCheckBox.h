#pragma once

#include <QCheckBox>

// A check box that leaves less room between its box and its caption, for a caption that
// must fit a narrow place.
class CompactCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit CompactCheckBox(QWidget* parent = nullptr);
};
