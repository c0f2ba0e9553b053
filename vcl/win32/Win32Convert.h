// Conversions between the seam's plain types and the Windows API's, for the
// Win32 backend, and that API as the backend includes it: the Unicode
// functions, without the min and max macros.
#pragma once

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "vcl/Platform.h"

#include <string>

namespace vcl::win32 {

// wchar_t is UTF-16 on Windows, so the seam's text needs no conversion.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline const wchar_t* Wide(const platform::Text& text)
{
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

inline platform::Text TextOf(const wchar_t* text, std::size_t length)
{
    return platform::Text(reinterpret_cast<const char16_t*>(text), length);
}

inline platform::Text TextOf(const std::wstring& text)
{
    return TextOf(text.data(), text.size());
}

// How a picture of width x height 32-bit pixels, rows from the top, is
// described to GDI.
inline BITMAPINFO TopDown32(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

} // namespace vcl::win32
