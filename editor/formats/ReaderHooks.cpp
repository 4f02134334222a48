/*
 * Reports progress as a rounded percentage, skipped when the total is zero (1 of 3 gives "33%"),
 * then lets the caller process events.
 */
#include "formats/ReaderHooks.h"

#include "core/Rounding.h"

void ReaderHooks::reportProgress(qsizetype done, qsizetype total) const
{
    if (progress && total > 0)
        progress(QString::number(Rounding::halfEven(double(done) * 100.0 / double(total))) + u'%');
    if (processEvents)
        processEvents();
}
