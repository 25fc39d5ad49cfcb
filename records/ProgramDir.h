#pragma once

#include <QString>

// The executable's directory with a trailing separator; both data files live here.
QString ProgramDir();
