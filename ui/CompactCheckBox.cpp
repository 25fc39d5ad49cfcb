#include "ui/CompactCheckBox.h"

#include <QProxyStyle>

namespace {

class CompactStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_CheckBoxLabelSpacing)
            return 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

CompactCheckBox::CompactCheckBox(QWidget* parent) : QCheckBox(parent)
{
    // Only this box: a style for the whole program would restyle every window.
    auto* style = new CompactStyle;
    style->setParent(this);
    setStyle(style);
}
