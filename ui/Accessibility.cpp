#include "ui/Accessibility.h"

#include "ui/Announcer.h"
#include "ui/BoardCell.h"
#include "ui/BoardCursor.h"
#include "ui/Gauge.h"
#include "ui/StatusLine.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFrame>
#include <mutex>

namespace {

const char* const ColourNames[ColourCount] = {
    QT_TRANSLATE_NOOP("Accessibility", "yellow"), QT_TRANSLATE_NOOP("Accessibility", "green"),
    QT_TRANSLATE_NOOP("Accessibility", "blue"),   QT_TRANSLATE_NOOP("Accessibility", "purple"),
    QT_TRANSLATE_NOOP("Accessibility", "red"),
};
const char* const GiftNames[GiftKinds] = {
    QT_TRANSLATE_NOOP("Accessibility", "atomic barrel"),  QT_TRANSLATE_NOOP("Accessibility", "disc of 3"),
    QT_TRANSLATE_NOOP("Accessibility", "disc of 5"),      QT_TRANSLATE_NOOP("Accessibility", "coffee bean"),
    QT_TRANSLATE_NOOP("Accessibility", "treasure chest"), QT_TRANSLATE_NOOP("Accessibility", "campfire"),
    QT_TRANSLATE_NOOP("Accessibility", "wooden crate"),
};

// A percentage bar: a progress bar whose value is its percentage, shown and not set.
class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(Gauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QStringLiteral("%1%").arg(gauge()->progress());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    QVariant currentValue() const override { return gauge()->progress(); }
    void setCurrentValue(const QVariant&) override {}  // shown, not set by the player
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    Gauge* gauge() const { return static_cast<Gauge*>(widget()); }
};

// A cell is named after what it holds and where it stands, and has the focus while the
// board's keyboard frame is on it. It is a list item: AT-SPI keeps no copy of such an
// object's name, so it needs no event when the name changes, and a screen reader says the
// name alone, without a role.
class BoardCellAccessible : public QAccessibleWidget {
public:
    explicit BoardCellAccessible(BoardCell* cell) : QAccessibleWidget(cell, QAccessible::ListItem) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return cellAccessibleName(cell()->cell(), cell()->content());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Selected, not checked: a screen reader would add its own word for a checked item to
        // the name's "selected" in the game's language.
        s.selected = cell()->isChecked();
        s.focusable = true;
        const auto* cursor = cell()->parentWidget()->findChild<BoardCursor*>(QString(), Qt::FindDirectChildrenOnly);
        s.focused = cursor && cursor->hasFocusOn(cell()->cell());
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            cell()->click();
    }

private:
    BoardCell* cell() const { return static_cast<BoardCell*>(widget()); }
};

// The status line's one text is its value.
class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(StatusLine* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value || t == QAccessible::Description)
            return static_cast<StatusLine*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// Qt calls every plain frame a border, which reaches a screen reader as a window of its own:
// one that holds controls (the board) is a group of them, a line a separator, and a drawn
// box around a group on the window nothing at all.
QAccessible::Role frameRole(const QFrame* frame)
{
    if (frame->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        return QAccessible::Grouping;
    if (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine)
        return QAccessible::Separator;
    return QAccessible::Whitespace;
}

QAccessibleInterface* accessibleWidget(const QString& className, QObject* object)
{
    if (className == QLatin1String("Gauge"))
        return new GaugeAccessible(static_cast<Gauge*>(object));
    if (className == QLatin1String("BoardCell"))
        return new BoardCellAccessible(static_cast<BoardCell*>(object));
    if (className == QLatin1String("StatusLine"))
        return new StatusLineAccessible(static_cast<StatusLine*>(object));
    if (className == QLatin1String("Announcer"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    if (className == QLatin1String("QFrame")) {
        auto* frame = static_cast<QFrame*>(object);
        return new QAccessibleWidget(frame, frameRole(frame));
    }
    return nullptr;
}

}  // namespace

QString colourName(int ballPicture)
{
    return QCoreApplication::translate("Accessibility", ColourNames[ballPicture]);
}

QString cellContentName(const CellView& cell)
{
    if (!cell.visible)
        return QCoreApplication::translate("Accessibility", "hole");
    if (cell.picture == NoPicture)
        return QCoreApplication::translate("Accessibility", "empty cell");
    if (cell.picture < ColourCount)
        return QCoreApplication::translate("Accessibility", "%1 ball").arg(colourName(cell.picture));
    return QCoreApplication::translate("Accessibility", GiftNames[cell.picture - ColourCount]);
}

QString cellAccessibleName(Cell cell, const CellView& view)
{
    QString name = cellContentName(view);
    if (view.pressed)
        name += QCoreApplication::translate("Accessibility", ", selected");
    return name + QCoreApplication::translate("Accessibility", ", column %1, row %2").arg(cell.col).arg(cell.row);
}

void registerAccessibleWidgets()
{
    static std::once_flag registered;
    std::call_once(registered, [] { QAccessible::installFactory(accessibleWidget); });
}
