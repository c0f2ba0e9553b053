// Numbers appended to a file's bytes least significant byte first, as the
// Windows file formats hold them, and bytes laid out already.
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <array>
#include <cstddef>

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

// Bytes laid out already, a header say.
template <std::size_t Size>
void Append(QByteArray& out, const std::array<unsigned char, Size>& bytes)
{
    out.append(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(Size));
}

} // namespace drawing
