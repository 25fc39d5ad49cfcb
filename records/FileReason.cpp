/*
 * Maps an error number to the Hungarian sentence the player reads, through one switch that takes
 * both errno values and the two negative constants for names that hold no regular file.
 */
#include "records/FileReason.h"

#include <cerrno>

QString fileErrorReason(int error)
{
    switch (error) {
    case NotRegularFile:
        return QStringLiteral("Ez nem közönséges fájl");
    case LinkToNothing:
        return QStringLiteral("A link nem létező fájlra mutat");
    case EACCES:
    case EPERM:
        return QStringLiteral("Nincs engedély");
    case ENOSPC:
        return QStringLiteral("Megtelt a lemez");
#ifdef EDQUOT
    // Not every platform's errno.h defines this one, so the case is compiled only where it exists.
    case EDQUOT:
        return QStringLiteral("Elfogyott a lemezkvóta");
#endif
    case EROFS:
        return QStringLiteral("A lemez csak olvasható");
    case EISDIR:
        return QStringLiteral("Ez egy mappa, nem fájl");
    case ENOENT:
        return QStringLiteral("Nem létezik");
    case ENOTDIR:
        return QStringLiteral("Az útvonal egyik tagja nem mappa");
    case EFBIG:
        return QStringLiteral("Túl nagy a fájl");
    case EIO:
        return QStringLiteral("Be-/kiviteli hiba");
    case ENAMETOOLONG:
        return QStringLiteral("Túl hosszú a fájl neve");
#ifdef ELOOP
    case ELOOP:
        return QStringLiteral("Túl sok link mutat egymásra");
#endif
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return QStringLiteral("A fájlt éppen más használja");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Túl sok a megnyitott fájl");
    case ENOMEM:
        return QStringLiteral("Nincs elég memória");
    default:
        // qt_error_string takes -1 as a request for the last system error, so NotRegularFile has
        // to be caught above.
        return qt_error_string(error);
    }
}
