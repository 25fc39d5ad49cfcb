/*
 * Renames a zero-sized widget, then hides and shows it, since showing a visible widget does
 * nothing.
 */
#include "ui/Announcer.h"

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    setFixedSize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Announcer::announce(const QString& message)
{
    if (message.isEmpty())
        return;
    setAccessibleName(message);
    hide();
    show();
}
