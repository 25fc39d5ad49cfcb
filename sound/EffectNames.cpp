/*
 * Matches a caller's spelling of an effect against a fixed list by trimming it, refusing non-ASCII
 * and comparing without case, then answers with the list's own spelling.
 */
#include "sound/EffectNames.h"

namespace {

bool isPadding(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Control;
}

}  // namespace

const QStringList& effectNames()
{
    static const QStringList names{
        QStringLiteral("FX_CLICK"), QStringLiteral("FX_JUMP"), QStringLiteral("FX_LOSE"), QStringLiteral("FX_SKIP"),
        QStringLiteral("FX_STEP"),  QStringLiteral("FX_SURP"), QStringLiteral("FX_TOP"),  QStringLiteral("FX_WIN"),
    };
    return names;
}

QString resolveEffectName(const QString& name)
{
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && isPadding(name[begin]))
        ++begin;
    // Stopping at begin covers a name of padding alone: two blanks leave begin == end == 2, and
    // the empty core matches no effect.
    while (end > begin && isPadding(name[end - 1]))
        --end;
    const QStringView core = QStringView(name).sliced(begin, end - begin);

    // Plain ASCII only: Unicode case folding would let e.g. the Kelvin sign stand for a K.
    for (QChar c : core) {
        if (c.unicode() > 0x7f)
            return {};
    }
    for (const QString& effect : effectNames()) {
        if (core.compare(effect, Qt::CaseInsensitive) == 0)
            return effect;
    }
    return {};
}
