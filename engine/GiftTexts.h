#pragma once

#include <QString>

// What the crate's window says it held: one of the fixed gifts.
QString prizeText(quint8 gift);
