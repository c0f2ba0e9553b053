// Numbers appended to a file's bytes least significant byte first, as the
// Windows file formats hold them.
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace drawing {

inline void Put16(QByteArray& out, quint16 v)
{
    v = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&v), 2);
}

inline void Put32(QByteArray& out, quint32 v)
{
    v = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&v), 4);
}

} // namespace drawing
