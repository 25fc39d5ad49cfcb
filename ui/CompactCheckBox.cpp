#include "ui/CompactCheckBox.h"

#include "ui/FocusMarkStyle.h"

namespace {

class CompactStyle : public FocusMarkStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_CheckBoxLabelSpacing)
            return 2;
        return FocusMarkStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

CompactCheckBox::CompactCheckBox(QWidget* parent) : QCheckBox(parent)
{
    // Only this box: a style for the whole program would restyle every window. It marks its
    // focus as every control does.
    auto* style = new CompactStyle;
    style->setParent(this);
    setStyle(style);
}
